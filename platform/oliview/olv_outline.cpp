#include "platform/oliview/olv_outline.h"

#include <QByteArray>
#include <QRegularExpression>
#include <vector>

#include "platform/oliview/olv_layout.h"

namespace {

bool fail(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return false;
}

// The dictionary text of object n ("n 0 obj" ... "endobj"), searched from the end so that the
// newest version of the object wins.
QByteArray object_text(const QByteArray &pdf, int n)
{
    QByteArray head = QByteArray::number(n) + " 0 obj";
    int at = pdf.lastIndexOf("\n" + head);
    if (at < 0)
        return {};
    int end = pdf.indexOf("endobj", at);
    if (end < 0)
        return {};
    return pdf.mid(at + 1 + head.size(), end - at - 1 - head.size());
}

int ref_after(const QByteArray &text, const char *key)
{
    QRegularExpression re(QString::fromLatin1(key) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
    QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QByteArray pdf_text(const QString &s)
{
    QByteArray out = "<FEFF";
    for (QChar c : s)
        out += QByteArray::number(c.unicode() + 0x10000, 16).right(4).toUpper();
    return out + ">";
}

}  // namespace

bool Olv_Add_Pdf_Outline(QByteArray &pdf, const OlvLayout &layout, QString *error, const OlvOutlinePlacement &place)
{
    QByteArray add;
    if (!Olv_Pdf_Outline_Update(pdf, pdf.size(), layout, place, add, error))
        return false;
    pdf += add;
    return true;
}

bool Olv_Pdf_Outline_Update(const QByteArray &pdf, long long pdf_size, const OlvLayout &layout,
                            const OlvOutlinePlacement &place, QByteArray &add, QString *error)
{
    add.clear();
    // The bookmarks on the pages placed, counted from the first sheet.
    std::vector<OlvBookmark> bm;
    for (const OlvBookmark &b : layout.bookmarks)
        if (b.page >= place.first && b.page <= place.last) {
            bm.push_back(b);
            bm.back().page -= place.first;
        }
    if (bm.empty())
        return true;
    int sx = pdf.lastIndexOf("startxref");
    int tr = pdf.lastIndexOf("trailer");
    if (sx < 0 || tr < 0 || tr > sx)
        return fail(error, QStringLiteral("PDF ohne Trailer"));
    QByteArray trailer = pdf.mid(tr, sx - tr);
    long long old_xref = pdf.mid(sx + 9).trimmed().split('\n').value(0).trimmed().toLongLong();
    int root = ref_after(trailer, "/Root");
    int info = ref_after(trailer, "/Info");
    QRegularExpressionMatch sm = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)"))
                                     .match(QString::fromLatin1(trailer));
    if (root < 0 || !sm.hasMatch())
        return fail(error, QStringLiteral("PDF ohne Katalog"));
    int size = sm.captured(1).toInt();
    QByteArray catalog = object_text(pdf, root);
    int pages_obj = ref_after(catalog, "/Pages");
    QByteArray pages = object_text(pdf, pages_obj);
    int kids_at = pages.indexOf("/Kids");
    int open = pages.indexOf('[', kids_at), close = pages.indexOf(']', open);
    if (pages_obj < 0 || kids_at < 0 || open < 0 || close < 0)
        return fail(error, QStringLiteral("PDF ohne Seitenbaum"));
    std::vector<int> page_objs;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("(\\d+)\\s+0\\s+R"))
            .globalMatch(QString::fromLatin1(pages.mid(open + 1, close - open - 1)));
    while (it.hasNext())
        page_objs.push_back(it.next().captured(1).toInt());
    if (page_objs.empty())
        return fail(error, QStringLiteral("PDF ohne Seiten"));

    // The outline tree: each bookmark's parent is the nearest earlier one of a lower level.
    int n = int(bm.size());
    std::vector<int> parent(size_t(n), -1), first(size_t(n), -1), last(size_t(n), -1),
        prev(size_t(n), -1), next(size_t(n), -1), count(size_t(n), 0);
    std::vector<int> level(static_cast<size_t>(n), 0);
    int top_first = -1, top_last = -1;
    std::vector<int> chain;  // open ancestors
    for (int i = 0; i < n; ++i) {
        int lv = std::max(0, bm[size_t(i)].level);
        while (!chain.empty() && level[size_t(chain.back())] >= lv)
            chain.pop_back();
        level[size_t(i)] = lv;
        int par = chain.empty() ? -1 : chain.back();
        parent[size_t(i)] = par;
        int &f0 = par < 0 ? top_first : first[size_t(par)];
        int &l0 = par < 0 ? top_last : last[size_t(par)];
        if (f0 < 0)
            f0 = i;
        if (l0 >= 0) {
            next[size_t(l0)] = i;
            prev[size_t(i)] = l0;
        }
        l0 = i;
        for (int a = par; a >= 0; a = parent[size_t(a)])
            ++count[size_t(a)];
        chain.push_back(i);
    }
    int outline = size;  // object numbers: the outline root, then one per bookmark
    auto obj = [&](int i) { return QByteArray::number(outline + 1 + i) + " 0 R"; };
    add = "\n";
    std::vector<std::pair<int, long long>> offsets;
    const long long base = pdf_size;
    auto put = [&](int number, const QByteArray &body) {
        offsets.emplace_back(number, base + add.size());
        add += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    // The catalog again, with the outline and shown with it.
    QByteArray cat = catalog.trimmed();
    int end_dict = cat.lastIndexOf(">>");
    if (end_dict < 0)
        return fail(error, QStringLiteral("PDF-Katalog unlesbar"));
    cat.insert(end_dict, "/Outlines " + QByteArray::number(outline) + " 0 R\n/PageMode /UseOutlines\n");
    put(root, cat);
    put(outline, "<<\n/Type /Outlines\n/First " + obj(top_first) + "\n/Last " + obj(top_last) +
                     "\n/Count " + QByteArray::number(n) + "\n>>");
    for (int i = 0; i < n; ++i) {
        const OlvBookmark &b = bm[size_t(i)];
        int pg = std::min(std::max(0, b.page), int(page_objs.size()) - 1);
        double top = place.sheet_height_pt - place.top_pt - b.y / 2.54 * 72.0 * place.scale;
        QByteArray d = "<<\n/Title " + pdf_text(b.title) + "\n/Parent " +
                       (parent[size_t(i)] < 0 ? QByteArray::number(outline) + " 0 R" : obj(parent[size_t(i)])) +
                       "\n/Dest [" + QByteArray::number(page_objs[size_t(pg)]) + " 0 R /XYZ 0 " +
                       QByteArray::number(top, 'f', 2) + " 0]";
        if (prev[size_t(i)] >= 0)
            d += "\n/Prev " + obj(prev[size_t(i)]);
        if (next[size_t(i)] >= 0)
            d += "\n/Next " + obj(next[size_t(i)]);
        if (first[size_t(i)] >= 0)
            d += "\n/First " + obj(first[size_t(i)]) + "\n/Last " + obj(last[size_t(i)]) + "\n/Count " +
                 QByteArray::number(count[size_t(i)]);
        put(outline + 1 + i, d + "\n>>");
    }
    long long xref_at = base + add.size();
    QByteArray x = "xref\n";
    char line[32];
    auto entry = [&](long long off) {
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", off);
        x += line;
    };
    x += QByteArray::number(root) + " 1\n";
    entry(offsets[0].second);
    x += QByteArray::number(outline) + " " + QByteArray::number(n + 1) + "\n";
    for (size_t k = 1; k < offsets.size(); ++k)
        entry(offsets[k].second);
    x += "trailer\n<<\n/Size " + QByteArray::number(outline + n + 1) + "\n/Root " + QByteArray::number(root) +
         " 0 R\n";
    if (info >= 0)
        x += "/Info " + QByteArray::number(info) + " 0 R\n";
    x += "/Prev " + QByteArray::number(old_xref) + "\n>>\nstartxref\n" + QByteArray::number(xref_at) +
         "\n%%EOF\n";
    add += x;
    return true;
}
