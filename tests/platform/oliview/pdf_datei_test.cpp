// PDF files made from an output list, by the oli2pdf command and by "Drucken…" of the preview
// into a file: written through a temporary file of their own beside the PDF, so that a link at
// some fixed name receives nothing, a full disk or a file-size limit keeps the old PDF and is
// told in German, and two runs on one output never leave it missing. The list is read only from
// a regular file: a pipe or a device is refused at once.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sanitizer_scale.h"
#include "oli_sample_report.h"
#include "platform/file_test_util.h"
#include "platform/oli_view.h"
#include "platform/wke_textfile.h"

namespace {

using namespace olvtest;
using filetest::Groessengrenze;
using filetest::read_all;

bool ist_ganzes_pdf(const std::string &bytes)
{
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) !=
                                                std::string::npos;
}

const char *const GROESSER = "die Datei w\u00FCrde gr\u00F6\u00DFer als die erlaubte Dateigr\u00F6\u00DFe";

class PdfDatei : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override { Reset_Writers(); }
    void TearDown() override { Reset_Writers(); }

    std::string path(const char *name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // The sample report with the given pages of text, in text mode as the program writes it.
    std::string Liste(const char *name, int seiten)
    {
        const std::string p = path(name);
        FILE *f = WKEOpenTextFile(p.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (f) {
            Write_Report(f, dir.path().toUtf8().constData(), seiten);
            std::fclose(f);
        }
        Reset_Writers();
        return p;
    }

    QStringList Dateien() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot); }
};

// oli2pdf never writes through the name it once used for its temporary file ("<out>.part"): a
// link there leaves the file it points to alone, a FIFO there does not stop it.
TEST_F(PdfDatei, Oli2pdfOeffnetKeinenFremdenZwischennamen)
{
    const std::string liste = Liste("WAND_03.oli", 0);
    const std::string projekt = path("WAND_03.inp");
    filetest::write_all(projekt, "14\r\n0 1 100 0\r\n");
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO at <out>.part" : "a link at <out>.part");
        const std::string pdf = path("WAND_03.pdf");
        const std::string alt = pdf + ".part";
        ::unlink(alt.c_str());
        ::unlink(pdf.c_str());
        if (fifo)
            ASSERT_EQ(mkfifo(alt.c_str(), 0644), 0);
        else
            ASSERT_EQ(symlink(projekt.c_str(), alt.c_str()), 0);
        std::string meldung;
        filetest::Fifo_Waechter waechter(alt, fifo ? 10 : 0);
        EXPECT_EQ(OLI_Render_Pdf(liste.c_str(), pdf.c_str(), &meldung), 0) << meldung;
        EXPECT_FALSE(waechter.fertig()) << "oli2pdf waited on the FIFO";
        EXPECT_EQ(read_all(projekt), "14\r\n0 1 100 0\r\n");
        EXPECT_TRUE(ist_ganzes_pdf(read_all(pdf)));
        struct stat st = {};
        EXPECT_EQ(lstat(alt.c_str(), &st), 0);
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }
}

// A PDF that cannot be written whole (here a file-size limit; a full disk takes the same road):
// the old PDF stays byte for byte, the message names the file and the reason, nothing is left
// beside it.
TEST_F(PdfDatei, Oli2pdfBehaeltAltesPdfWennDasNeueNichtPasst)
{
    const std::string klein = Liste("KLEIN.oli", 0);
    const std::string gross = Liste("GROSS.oli", 6);
    const std::string pdf = path("WAND_03.pdf");
    std::string meldung;
    ASSERT_EQ(OLI_Render_Pdf(klein.c_str(), pdf.c_str(), &meldung), 0) << meldung;
    const std::string alt = read_all(pdf);
    ASSERT_TRUE(ist_ganzes_pdf(alt));
    const QStringList vorher = Dateien();
    int rc = 0;
    {
        Groessengrenze grenze(alt.size() + 1024);
        rc = OLI_Render_Pdf(gross.c_str(), pdf.c_str(), &meldung);
    }
    EXPECT_EQ(rc, 1);
    EXPECT_NE(meldung.find("Die PDF-Datei \"" + pdf + "\" konnte nicht gespeichert werden: " + GROESSER + "."),
              std::string::npos)
        << meldung;
    EXPECT_EQ(read_all(pdf), alt);
    EXPECT_EQ(Dateien(), vorher);
    // Without the limit the same call writes the larger PDF whole.
    ASSERT_EQ(OLI_Render_Pdf(gross.c_str(), pdf.c_str(), &meldung), 0) << meldung;
    EXPECT_TRUE(ist_ganzes_pdf(read_all(pdf)));
    EXPECT_GT(read_all(pdf).size(), alt.size() + 1024);
}

// Two oli2pdf commands writing one output at once: both succeed, and the output is never
// missing while they run (the old one was removed before the new one was renamed into place).
TEST_F(PdfDatei, ZweiOli2pdfAufEineAusgabe)
{
    const std::string liste = Liste("WAND_03.oli", 1);
    const std::string pdf = path("WAND_03.pdf");
    std::string meldung;
    ASSERT_EQ(OLI_Render_Pdf(liste.c_str(), pdf.c_str(), &meldung), 0) << meldung;
    const QStringList vorher = Dateien();
    const QString programm = QStringLiteral(DECK61_BINARY_DIR "/oli2pdf");
    const QStringList argumente = {QString::fromStdString(liste), QString::fromStdString(pdf)};
    int fehlgeschlagen = 0, fehlte = 0, gesehen = 0;
    // Two rounds under the sanitizers, where each run takes more than a second: the two runs
    // overlap nearly whole there, their replacing of the output included.
    for (int runde = 0; runde < sanitizer_scale::Count(12, 2); ++runde) {
        QProcess a, b;
        a.start(programm, argumente);
        b.start(programm, argumente);
        ASSERT_TRUE(a.waitForStarted() && b.waitForStarted());
        while (a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) {
            struct stat st;
            ++gesehen;
            if (stat(pdf.c_str(), &st) != 0)
                ++fehlte;
            // A millisecond's wait between looks: a busy loop took a core from the two runs.
            a.waitForFinished(1);
            b.waitForFinished(0);
        }
        for (QProcess *p : {&a, &b})
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
                ++fehlgeschlagen;
    }
    EXPECT_EQ(fehlgeschlagen, 0);
    EXPECT_EQ(fehlte, 0) << "of " << gesehen << " looks";
    EXPECT_TRUE(ist_ganzes_pdf(read_all(pdf)));
    EXPECT_EQ(Dateien(), vorher);
}

// The list is read only from a regular file: a FIFO and /dev/zero are refused at once with a
// message, instead of waiting for ever or reading without end.
TEST_F(PdfDatei, Oli2pdfLiestKeinePipeUndKeinGeraet)
{
    const std::string fifo = path("PIPE.oli");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string null = path("NULL.oli");
    ASSERT_EQ(symlink("/dev/zero", null.c_str()), 0);
    for (const std::string &liste : {fifo, null, dir.path().toStdString()}) {
        SCOPED_TRACE(liste);
        std::string meldung;
        int rc = 0;
        filetest::comes_back("reading the list", [&] {
            rc = OLI_Render_Pdf(liste.c_str(), path("AUS.pdf").c_str(), &meldung);
        });
        EXPECT_EQ(rc, 1);
        EXPECT_NE(meldung.find("keine gew\u00F6hnliche Datei"), std::string::npos) << meldung;
        EXPECT_EQ(read_all(path("AUS.pdf")), "<missing>");
    }
}

// "Drucken…" of the preview into the existing PDF beside the project, with "Ja" to the question
// whether to overwrite it, as the user answers it.
class Drucken : public PdfDatei {
protected:
    // Runs Quick_OLI_Print with the dialogs answered: the file field set to pdf and the dialog
    // accepted, the question to overwrite answered "Ja", a warning recorded and closed.
    int Drucken_In(const std::string &liste, const std::string &pdf)
    {
        QTimer antworten;
        antworten.setInterval(50);
        QPointer<QPrintDialog> beantwortet;
        QObject::connect(&antworten, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                if (QAbstractButton *ja = box->button(QMessageBox::Yes)) {
                    ++fragen;
                    ja->click();
                } else {
                    warnungen << box->windowTitle() + QStringLiteral("|") + box->text();
                    box->done(QMessageBox::Ok);
                }
            } else if (auto *dlg = qobject_cast<QPrintDialog *>(w); dlg && dlg != beantwortet) {
                beantwortet = dlg;
                if (auto *feld = dlg->findChild<QLineEdit *>(QStringLiteral("filename")))
                    feld->setText(QString::fromStdString(pdf));
                // The dialog's own print button, which checks the file and asks before overwriting
                // (clicked once this answer has returned, so that the question gets its answer).
                if (auto *knoepfe = dlg->findChild<QDialogButtonBox *>())
                    for (QAbstractButton *k : knoepfe->buttons())
                        if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole)
                            QTimer::singleShot(0, k, &QAbstractButton::click);
            }
        });
        antworten.start();
        return Quick_OLI_Print("WAND", liste.c_str());
    }
    int fragen = 0;
    QStringList warnungen;
};

TEST_F(Drucken, InEinVorhandenesPdfBehaeltEsWennDasNeueNichtPasst)
{
    const std::string klein = Liste("WAND_03.oli", 0);
    const std::string pdf = path("WAND_03.pdf");
    std::string meldung;
    ASSERT_EQ(OLI_Render_Pdf(klein.c_str(), pdf.c_str(), &meldung), 0) << meldung;
    const std::string alt = read_all(pdf);
    ASSERT_TRUE(ist_ganzes_pdf(alt));
    const std::string gross = Liste("GROSS.oli", 6);
    const QStringList vorher = Dateien();
    int rc = 0;
    {
        Groessengrenze grenze(alt.size() + 1024);
        rc = Drucken_In(gross, pdf);
    }
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(fragen, 1);  // the file existed: the dialog asked
    EXPECT_EQ(warnungen, QStringList{QStringLiteral("Drucken|Die PDF-Datei \"%1\" konnte nicht gespeichert werden: %2.")
                                         .arg(QString::fromStdString(pdf), QString::fromUtf8(GROESSER))});
    EXPECT_EQ(read_all(pdf), alt);
    EXPECT_EQ(Dateien(), vorher);

    // Without the limit the printout replaces the PDF with a whole one.
    fragen = 0;
    warnungen.clear();
    EXPECT_EQ(Drucken_In(gross, pdf), 0);
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join('\n').toStdString();
    const std::string neu = read_all(pdf);
    EXPECT_TRUE(ist_ganzes_pdf(neu));
    EXPECT_GT(neu.size(), alt.size() + 1024);
}

// oli2pdf under a file-size limit as a shell sets it (ulimit -f, SIGXFSZ at its default): the
// system ended it by the signal without a word (status 153 in the shell) and left its temporary
// file of 20 480 bytes beside the PDF. It ends with status 1 and names the file and the reason;
// the old PDF and the folder stay as they were.
TEST_F(PdfDatei, Oli2pdfUnterEinerDateigroessengrenzeNenntDenGrund)
{
    const std::string klein = Liste("KLEIN.oli", 0);
    const std::string gross = Liste("GROSS.oli", 6);
    const std::string pdf = path("WAND_03.pdf");
    std::string meldung;
    ASSERT_EQ(OLI_Render_Pdf(klein.c_str(), pdf.c_str(), &meldung), 0) << meldung;
    const std::string alt = read_all(pdf);
    const QStringList vorher = Dateien();
    QTemporaryDir aussen;
    const std::string fehler = aussen.filePath(QStringLiteral("stderr")).toStdString();
    const rlim_t grenze = alt.size() + 1024;
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit l = {grenze, grenze};
        setrlimit(RLIMIT_FSIZE, &l);
        const int fd = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            dup2(fd, 2);
        execl(DECK61_BINARY_DIR "/oli2pdf", "oli2pdf", gross.c_str(), pdf.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(read_all(fehler).find("Die PDF-Datei \"" + pdf + "\" konnte nicht gespeichert werden: " + GROESSER + "."),
              std::string::npos)
        << read_all(fehler);
    EXPECT_EQ(read_all(pdf), alt);
    EXPECT_EQ(Dateien(), vorher);
}

// An output name that holds a device, a FIFO or a socket: as root, oli2pdf replaced a character
// device by the PDF (the same road serves "Drucken..." into a file). It is refused, the message
// names the file and what stands there, and the node stays.
TEST_F(PdfDatei, Oli2pdfErsetztKeinGeraetUndKeinePipe)
{
    const std::string liste = Liste("WAND_03.oli", 0);
    const struct {
        const char *name;
        mode_t art;
        const char *grund;
    } faelle[] = {
        {"FIFO", S_IFIFO, "an ihrer Stelle steht eine Pipe (FIFO), keine gew\u00F6hnliche Datei"},
        {"node", S_IFCHR, "an ihrer Stelle steht ein Ger\u00E4t, keine gew\u00F6hnliche Datei"},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.name);
        if (c.art == S_IFCHR && geteuid() != 0)
            continue;  // only root makes a device node, and only root could replace one
        const std::string ziel = path(c.name);
        ASSERT_EQ(mknod(ziel.c_str(), c.art | 0666, c.art == S_IFCHR ? makedev(1, 7) : 0), 0);
        std::string meldung;
        filetest::Fifo_Waechter waechter(ziel, c.art == S_IFIFO ? 10 : 0);
        EXPECT_EQ(OLI_Render_Pdf(liste.c_str(), ziel.c_str(), &meldung), 1);
        EXPECT_FALSE(waechter.fertig()) << "oli2pdf waited on the FIFO";
        EXPECT_NE(meldung.find("Die PDF-Datei \"" + ziel + "\" konnte nicht gespeichert werden: " + c.grund + "."),
                  std::string::npos)
            << meldung;
        struct stat st = {};
        ASSERT_EQ(lstat(ziel.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.art);
    }
    EXPECT_TRUE(Dateien().filter(QStringLiteral(".d61tmp.")).isEmpty());
}

// "Drucken…" gives the PDF the title the program set for its lists (the position), not the
// preview's window name; without one the component's identifier. The title is read back as
// pdfinfo shows it.
TEST_F(Drucken, PdfTraegtDiePosition)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const std::string liste = Liste("WAND_03.oli", 0);
    const auto titel = [](const std::string &pdf) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf)});
        p.waitForFinished(30000);
        for (const QString &zeile : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (zeile.startsWith(QStringLiteral("Title:")))
                return zeile.mid(6).trimmed();
        return QString();
    };
    const struct {
        QString gesetzt, erwartet;
    } faelle[] = {{QString::fromUtf8("Position 12: Decke über EG"), QString::fromUtf8("Position 12: Decke über EG")},
                  {QString(), QStringLiteral("WAND")}};
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.erwartet.toStdString());
        OLI_Set_Document_Title(c.gesetzt);
        const std::string pdf = path(c.gesetzt.isEmpty() ? "OHNE.pdf" : "MIT.pdf");
        ASSERT_EQ(Drucken_In(liste, pdf), 0);
        EXPECT_EQ(titel(pdf), c.erwartet);
        EXPECT_FALSE(titel(pdf).contains(QStringLiteral("Druckvorschau")));
    }
    OLI_Set_Document_Title(QString());
}

}  // namespace
