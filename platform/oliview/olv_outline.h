#pragma once
// The document outline of a PDF file written by Qt: Qt 5's PDF writer has no outline of its own,
// so the bookmarks are appended to the finished document as an incremental update (a new catalog
// with the outline tree; the pages stay as written).

#include <QByteArray>
#include <QString>

struct OlvLayout;

// Appends the outline of layout's bookmarks to the PDF document pdf. Without bookmarks it stays
// unchanged. false (with the reason, pdf unchanged) when it is not a PDF this function can extend.
bool Olv_Add_Pdf_Outline(QByteArray &pdf, const OlvLayout &layout, QString *error);
