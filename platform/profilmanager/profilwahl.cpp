#include "platform/profilmanager/profilwahl.h"

#include "platform/codepage.h"
#include "platform/wke_env.h"
#include "platform/wke_files.h"
#include "sections/profildata.h"
#include "sections/profile_names.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The name key of a listed profile (Profile_Name_Key of its primary name).
constexpr int Schluessel = Qt::UserRole;

// A section value with four significant digits and no exponent: 0.02011 (RD 8) as well as
// 722300 (HE 1000 M); whole numbers of places only would show the small ones as 0.
QString signifikant(double wert)
{
    if (!(std::fabs(wert) > 0) || !std::isfinite(wert))
        return QString::number(wert, 'f', 0);
    const int stellen = std::max(0, 3 - (int)std::floor(std::log10(std::fabs(wert))));
    return QString::number(wert, 'f', stellen);
}

}  // namespace

QString ProfilWahl::familie(int series, const QString &name)
{
    switch (series) {
    case 1:
        return QStringLiteral("IPE");
    case 2:
        return QStringLiteral("HE A");
    case 3:
        return QStringLiteral("HE B");
    case 4:
        return QStringLiteral("HE M");
    case 24:
        return QStringLiteral("Rundrohre (CHS)");
    case 26:
        return QStringLiteral("Rechteckrohre (RHS)");
    default:
        return name.section(QLatin1Char(' '), 0, 0);
    }
}

ProfilWahl::ProfilWahl(const QStringList &arguments, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Profilmanager"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Filter:"), this);
    filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("filter"));
    baum = new QTreeWidget(this);
    baum->setObjectName(QStringLiteral("profile"));
    baum->setColumnCount(4);
    baum->setHeaderLabels({QStringLiteral("Profil"), QStringLiteral("auch"),
                           QString::fromUtf8("A [cm²]"), QString::fromUtf8("I [cm⁴]")});
    baum->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    layout->addWidget(label);
    layout->addWidget(filter);
    layout->addWidget(baum, 1);
    layout->addWidget(knoepfe);
    resize(460, 560);

    laden();

    QString vorgabe, filtertext;
    for (const QString &a : arguments) {
        if (a == QLatin1String("TRANSFER"))
            mit_transfer = true;
        else if (a.startsWith(QLatin1String("DEFAULT=")))
            vorgabe = a.mid(8).replace(QLatin1Char('~'), QLatin1Char(' ')).trimmed();
        else if (a.startsWith(QLatin1String("FILTER=")))
            filtertext = a.mid(7);
    }
    connect(filter, &QLineEdit::textChanged, this, &ProfilWahl::filtern);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &ProfilWahl::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(baum, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && item->parent())
            accept();
    });
    if (!filtertext.isEmpty())
        filter->setText(filtertext);
    if (!vorgabe.isEmpty()) {
        const QString key = QString::fromStdString(Profile_Name_Key(Codepage_Encode(vorgabe).c_str()));
        for (int f = 0; f < baum->topLevelItemCount(); ++f) {
            QTreeWidgetItem *fam = baum->topLevelItem(f);
            for (int i = 0; i < fam->childCount(); ++i) {
                QTreeWidgetItem *it = fam->child(i);
                if (it->data(0, Schluessel).toString() == key) {
                    fam->setExpanded(true);
                    baum->setCurrentItem(it);
                    baum->scrollToItem(it);
                }
            }
        }
    }
    filter->setFocus();
}

std::function<void(const QString &)> ProfilWahl::meldung;

void ProfilWahl::laden()
{
    const char *data = WKEGetEnv("DATA");
    if (!data)
        return;
    // The table is read whole and checked as the program's look-up reads it, and a damaged one is
    // refused in the same words: a list of the records before the damage, or of a record read as
    // other values, would offer profiles the program then cannot find or finds otherwise.
    std::vector<Profile_Data> records;
    const std::string problem = Read_ProfilData_Table(records);
    if (!problem.empty()) {
        fehler = Codepage_Decode(problem.c_str(), -1);
        if (meldung)
            meldung(fehler);
        else
            QTimer::singleShot(0, this, [this] { QMessageBox::warning(this, windowTitle(), fehler); });
        return;
    }
    struct Eintrag {
        int series;
        QString familie, name, alt;
        float werte[4];  // h, b, t_w, t_f: the order within a family
        float A, I;
    };
    std::vector<Eintrag> alle;
    for (const Profile_Data &rec : records) {
        const QString name = QString::fromLatin1(rec.name);
        alle.push_back({rec.series, familie(rec.series, name), name,
                        rec.alt_name ? QString::fromLatin1(rec.alt_name) : QString(),
                        {rec.values[0], rec.values[1], rec.values[2], rec.values[3]},
                        rec.values[PROFIL_A], rec.values[PROFIL_I]});
    }
    Free_ProfilData_Records(records);
    std::stable_sort(alle.begin(), alle.end(), [](const Eintrag &a, const Eintrag &b) {
        if (a.series != b.series)
            return a.series < b.series;
        if (a.familie != b.familie)
            return a.familie < b.familie;
        return std::lexicographical_compare(a.werte, a.werte + 4, b.werte, b.werte + 4);
    });
    std::map<QString, QTreeWidgetItem *> familien;
    for (const Eintrag &e : alle) {
        QTreeWidgetItem *&top = familien[e.familie];
        if (!top) {
            top = new QTreeWidgetItem(baum, QStringList{e.familie});
            top->setFlags(Qt::ItemIsEnabled);
        }
        auto *item = new QTreeWidgetItem(top, QStringList{e.name, e.alt, QString::number(e.A, 'f', 2),
                                                          signifikant(e.I)});
        item->setData(0, Schluessel, QString::fromStdString(Profile_Name_Key(e.name.toLatin1().constData())));
        item->setTextAlignment(2, Qt::AlignRight);
        item->setTextAlignment(3, Qt::AlignRight);
        ++profile;
    }
}

void ProfilWahl::filtern(const QString &text)
{
    // One reading of names for the list, the look-up and the builder: "HEA 2" shows HE 200 A,
    // "QRO 100x5" the square RHS 100x100x5, "48,3" the tubes of 48.3 mm.
    const std::string key = Codepage_Encode(text);
    const bool alle = text.trimmed().isEmpty();
    for (int f = 0; f < baum->topLevelItemCount(); ++f) {
        QTreeWidgetItem *fam = baum->topLevelItem(f);
        int sichtbar = 0;
        for (int i = 0; i < fam->childCount(); ++i) {
            QTreeWidgetItem *it = fam->child(i);
            const bool passt =
                alle || Profile_Name_Filter_Matches(key.c_str(), it->data(0, Schluessel).toString().toStdString());
            it->setHidden(!passt);
            sichtbar += passt;
        }
        fam->setHidden(sichtbar == 0);
        fam->setExpanded(!alle && sichtbar > 0);
    }
}

QString ProfilWahl::auswahl() const
{
    QTreeWidgetItem *it = baum->currentItem();
    if (!it || !it->parent() || it->isHidden())
        return QString();
    return it->text(0);
}

bool ProfilWahl::antwort_schreiben(const QString &name, QString *warum) const
{
    const char *temp = WKEGetEnv("TEMP");
    if (!temp) {
        if (warum)
            *warum = QStringLiteral("der Ordner TEMP ist nicht gesetzt");
        return false;
    }
    // Written as every file is, through a temporary file of its own beside the answer; a link at
    // the answer's fixed name is replaced, never written through.
    const std::string pfad = std::string(temp) + "/PROFIL";
    WKE_Replacement antwort;
    antwort.replace_links = true;
    errno = 0;
    FILE *f = WKE_Open_Replacement(&antwort, pfad.c_str(), 0, 0);
    bool ok = f != nullptr;
    if (ok) {
        const QByteArray zeile = name.toLatin1() + "\n";
        if (std::fwrite(zeile.constData(), 1, static_cast<size_t>(zeile.size()), f) != static_cast<size_t>(zeile.size())) {
            const int e = errno;
            WKE_Abandon_Replacement(&antwort);
            errno = e;
            ok = false;
        } else
            ok = WKE_Commit_Replacement(&antwort) == 0;
    }
    if (!ok && warum)
        *warum = QStringLiteral("\"%1\": %2")
                     .arg(QFile::decodeName(pfad.c_str()),
                          Codepage_Decode(WKE_Write_Error_Text(pfad.c_str(), errno).c_str(), -1));
    return ok;
}

void ProfilWahl::accept()
{
    const QString name = auswahl();
    if (name.isEmpty())
        return;  // nothing chosen: the window stays open
    QString warum;
    if (mit_transfer && !antwort_schreiben(name, &warum)) {
        // The choice would be lost without a word: the program would take it for a cancel.
        const QString text = QStringLiteral("Die Auswahl \"%1\" konnte nicht an das Programm übergeben werden, "
                                            "die Antwortdatei ist nicht geschrieben: %2.")
                                 .arg(name, warum);
        if (meldung)
            meldung(text);
        else
            QMessageBox::warning(this, windowTitle(), text);
        return;
    }
    QDialog::accept();
}
