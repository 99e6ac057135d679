#pragma once
// Watches every input widget of a form for a change of its value, so that results computed from
// the earlier values can be marked as out of date.

#include <QList>
#include <functional>

class QObject;
class QWidget;

// Calls geaendert whenever a value of an input widget inside bereich changes: buttons and check
// boxes (also checkable group boxes), combo boxes, spin boxes, line edits, sliders (not scroll
// bars), and the rows and cells of item views (their text, not their font or colour). Widgets in
// ausgenommen, and everything inside them, are not watched. The connections live as long as the
// widgets and the context object.
void Eingaben_Beobachten(QWidget *bereich, QObject *kontext, const std::function<void()> &geaendert,
                         const QList<QWidget *> &ausgenommen);
