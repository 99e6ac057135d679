#pragma once
// The document outline of a PDF file written by Qt: Qt 5's PDF writer has no outline of its own,
// so the bookmarks are appended to the finished file as an incremental update (a new catalog
// with the outline tree; the pages stay as written).

#include <QString>

struct OlvLayout;

// Appends the outline of layout's bookmarks to the PDF at path. Without bookmarks the file stays
// unchanged. false (with the reason) when the file is not a PDF this function can extend.
bool Olv_Add_Pdf_Outline(const QString &path, const OlvLayout &layout, QString *error);
