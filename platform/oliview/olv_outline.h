#pragma once
// The document outline of a PDF file written by Qt: Qt 5's PDF writer has no outline of its own,
// so the bookmarks are appended to the finished document as an incremental update (a new catalog
// with the outline tree; the pages stay as written).

#include <QByteArray>
#include <QString>

#include <climits>

#include "platform/oliview/olv_layout.h"

// Where the list's pages stand in the document: its pages first..last (counted from 0) on the
// sheets one after the other, each scaled by scale with its top edge top_pt below the top edge of
// a sheet sheet_height_pt high (PDF points). By default every page on its own A4 sheet.
struct OlvOutlinePlacement {
    int first = 0;
    int last = INT_MAX;
    double scale = 1;
    double top_pt = 0;
    double sheet_height_pt = OLV_PAGE_HEIGHT / 2.54 * 72;
};

// Appends the outline of layout's bookmarks (those on the pages placed) to the PDF document pdf.
// Without bookmarks it stays unchanged. false (with the reason, pdf unchanged) when it is not a
// PDF this function can extend.
bool Olv_Add_Pdf_Outline(QByteArray &pdf, const OlvLayout &layout, QString *error,
                         const OlvOutlinePlacement &place = OlvOutlinePlacement());

// The same for a document that is not held whole: pdf holds the parts of it that hold its
// catalog, its page tree and its trailer (its start and its end, joined), pdf_size is its whole
// size in bytes; add receives the bytes to append to it (empty without bookmarks).
bool Olv_Pdf_Outline_Update(const QByteArray &pdf, long long pdf_size, const OlvLayout &layout,
                            const OlvOutlinePlacement &place, QByteArray &add, QString *error);
