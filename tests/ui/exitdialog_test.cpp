#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "form_check.h"
#include "ui/exitdialog.h"

namespace {

// Runs the application's event loop around one click, as the program does, and tells whether the
// click ended the loop (quit) or the loop ran into the guard timer. Any message box that comes up
// is noted and closed.
struct LoopResult {
    bool quit = false;
    QString message;
};

LoopResult ClickInEventLoop(QAbstractButton *button)
{
    LoopResult r;
    QTimer::singleShot(0, button, [button] { button->click(); });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&r] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            r.message = box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(20);
    QTimer guard;  // a local timer: it must not outlive this loop and end a later one
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(1000);
    r.quit = QCoreApplication::exec() == 0;
    return r;
}

// In the program the main window stays open behind the dialog; here the dialog is the only
// window, and hiding it must not end the event loop by itself.
class ExitDialogEnds : public ::testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    }
    void TearDown() override
    {
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }
};

TEST(ExitDialog, FormWindowAndButtons)
{
    ExitDialog d;
    EXPECT_EQ(d.parent(), nullptr);
    EXPECT_EQ(d.objectName(), QStringLiteral("ExitDialog"));
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(d.size(), QSize(291, 160));
    CheckTexts(&d, {
        {"ExitDialog", "ExitDialog", "windowTitle", "Beenden"},
        {"butAbbruch", "QPushButton", "text", "&abbrechen"},
        {"butAbbruch", "QPushButton", "toolTip", "abbrechen"},
        {"butExitNoSave", "QPushButton", "text", "Ende &ohne zu speichern"},
        {"butExitSave", "QPushButton", "text", "Ende mit &Speichern"},
    });
    ASSERT_EQ(d.verticalLayout->count(), 3);
    EXPECT_EQ(d.verticalLayout->itemAt(0)->widget(), d.butAbbruch);
    EXPECT_EQ(d.verticalLayout->itemAt(2)->widget(), d.butExitSave);
    EXPECT_EQ(d.butAbbruch->minimumSize(), QSize(151, 41));
    EXPECT_EQ(d.butExitNoSave->minimumSize(), QSize(181, 41));
    EXPECT_EQ(d.butAbbruch->iconSize(), QSize(20, 20));
    EXPECT_EQ(d.butExitSave->iconSize(), QSize(24, 24));
    EXPECT_FALSE(d.butExitSave->autoDefault());
    for (QPushButton *b : {d.butAbbruch, d.butExitNoSave, d.butExitSave}) {
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(b->font().pointSize(), 10);
        EXPECT_FALSE(b->font().bold());
    }
    EXPECT_EQ(QStringList(FocusOrder(&d, {"butAbbruch", "butExitNoSave", "butExitSave"})),
              (QStringList{"butAbbruch", "butExitNoSave", "butExitSave"}));
}

TEST_F(ExitDialogEnds, CancelHidesTheDialogAndWritesNothing)
{
    ExitDialog d;
    int writes = 0;
    d.set_write_data([&] { ++writes; return 0; });
    d.show();
    const LoopResult r = ClickInEventLoop(d.butAbbruch);
    EXPECT_FALSE(r.quit);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(writes, 0);
    // Escape rejects as well; the same dialog can be shown again.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ExitDialogEnds, EndWithoutSavingQuitsAndWritesNothing)
{
    ExitDialog d;
    int writes = 0;
    d.set_write_data([&] { ++writes; return 0; });
    d.show();
    const LoopResult r = ClickInEventLoop(d.butExitNoSave);
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(r.message.isEmpty());
}

TEST_F(ExitDialogEnds, EndWithSavingWritesBeforeQuitting)
{
    ExitDialog d;
    std::vector<std::string> events;
    d.set_write_data([&] { events.push_back("write"); return 0; });
    QMetaObject::Connection c = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { events.push_back("quit"); });
    d.show();
    const LoopResult r = ClickInEventLoop(d.butExitSave);
    QObject::disconnect(c);
    EXPECT_TRUE(r.quit);
    EXPECT_EQ(events, (std::vector<std::string>{"write", "quit"}));
    EXPECT_TRUE(r.message.isEmpty());
}

TEST_F(ExitDialogEnds, FailedSavingWarnsAndKeepsTheProgramOpen)
{
    for (bool with_operation : {true, false}) {
        SCOPED_TRACE(with_operation);
        ExitDialog d;
        int writes = 0;
        if (with_operation)
            d.set_write_data([&] { ++writes; return 1; });  // the input file cannot be opened
        d.show();
        const LoopResult r = ClickInEventLoop(d.butExitSave);
        EXPECT_FALSE(r.quit);
        EXPECT_EQ(writes, with_operation ? 1 : 0);
        EXPECT_EQ(r.message, QStringLiteral("ABBRUCH|Die Eingabedatei kann nicht geschrieben werden!"));
        EXPECT_TRUE(d.isVisible());
    }
}

}  // namespace
