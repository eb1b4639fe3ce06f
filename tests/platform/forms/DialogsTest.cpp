// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the message box, the file-open dialog and the colour dialog.
#include "FormTest.h"

#include "platform/forms/ColorDialog.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OpenFileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <set>

namespace {

using forms_test::FormTest;
using namespace platform;

// Opens the message box, the file dialog and the colour dialog, works them as a user would and
// checks what the calls return. Each call blocks in a modal event loop, so a test first hands
// WhenModal a lambda, which a timer runs once the window is open. That lambda has to close the
// window, or the call hangs until the ten-second fallback rejects it. What the lambda sees goes
// into locals of the test, and these are compared after the call has returned. The file dialog
// tests share a temporary folder of known files and put the process's current folder back when
// done.
class MessageBoxTest : public FormTest { };

TEST_F(MessageBoxTest, ReturnsTheButtonPressed)
{
    struct Case {
        unsigned flags;
        // A standard button to click, or 0 for the Escape key.
        QMessageBox::StandardButton press;
        int result;
        QMessageBox::StandardButtons buttons;
    };
    const auto yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // Escape counts as Cancel where there is such a button, so the fourth row gives IDCANCEL, and
    // with MB_OK alone it gives IDOK. MB_YESNO has no Escape row because that key leaves the box
    // open.
    const Case cases[] = {
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Yes, IDYES, yesNoCancel},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::No, IDNO, yesNoCancel},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::Cancel, IDCANCEL, yesNoCancel},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::NoButton, IDCANCEL, yesNoCancel},
        {MB_YESNO | MB_ICONEXCLAMATION, QMessageBox::Yes, IDYES, QMessageBox::Yes | QMessageBox::No},
        {MB_YESNO | MB_ICONEXCLAMATION, QMessageBox::No, IDNO, QMessageBox::Yes | QMessageBox::No},
        {MB_OK, QMessageBox::NoButton, IDOK, QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        // Filled in by the lambda while the box is open, and checked once MessageBox has returned.
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        WhenModal([&](QWidget& modal) {
            // The cast to a reference throws std::bad_cast if the modal window is of another type,
            // so there is no null to check for.
            auto& box = dynamic_cast<QMessageBox&>(modal);
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            buttons = box.standardButtons();
            defaultButton = box.standardButton(box.defaultButton());
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(c.press)->click();
        });
        // The fakes last for the whole loop. Without the reset the second exclamation row would
        // see 2 beeps instead of 1.
        fakes.sound.beeps = 0;
        EXPECT_EQ(MessageBox(&window, "Alarm has changed.  Save Changes?", "Warning!", c.flags), c.result) << c.flags;
        EXPECT_EQ(title, "Warning!");
        EXPECT_EQ(text, "Alarm has changed.  Save Changes?");
        EXPECT_EQ(icon, c.flags & MB_ICONEXCLAMATION ? QMessageBox::Warning : QMessageBox::NoIcon) << c.flags;
        EXPECT_EQ(fakes.sound.beeps, c.flags & MB_ICONEXCLAMATION ? 1 : 0) << c.flags;
        EXPECT_EQ(buttons, c.buttons) << c.flags;
        // The default is the first button of each set: Ok for MB_OK, Yes for the others, never No
        // or Cancel.
        EXPECT_EQ(defaultButton, c.flags == MB_OK ? QMessageBox::Ok : QMessageBox::Yes) << c.flags;
    }
}

TEST_F(MessageBoxTest, EscapeDoesNothingWithoutACancelButton)
{
    // IDNO alone would not prove that Escape was ignored, as an Escape taken for No gives the same
    // result. This flag tells the two apart.
    bool stillOpen = false;
    WhenModal([&](QWidget& modal) {
        QTest::keyClick(&modal, Qt::Key_Escape);
        // keyClick delivers the key before it returns, so a box closed by Escape would already be
        // hidden here.
        stillOpen = modal.isVisible();
        dynamic_cast<QMessageBox&>(modal).button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MessageBox(&window, "Delete?", "Warning!", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
    EXPECT_TRUE(stillOpen);
}

TEST_F(MessageBoxTest, AFaultBoxStaysAboveTheSplashAndLaterWindowsWithTheFocus)
{
    // The splash carries the stay-on-top flag too, so the fault box cannot win merely by having
    // that flag.
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    splash.show();
    QWidget later(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    bool onTop = false;
    bool activeFirst = false;
    bool activeAfter = false;
    QString text;
    WhenModal([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        onTop = box.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        text = box.text();
        // Activation reaches a window through the event loop, hence the pause before it is read.
        // With the box as context object the timer dies with it and cannot run on a closed box.
        QTimer::singleShot(100, &box, [&] {
            activeFirst = QApplication::activeWindow() == &box;
            later.show();
            // This window asks for the activation while the box is open; 100 ms later the box must
            // be the active one all the same.
            later.activateWindow();
            QTimer::singleShot(100, &box, [&] {
                activeAfter = QApplication::activeWindow() == &box;
                box.button(QMessageBox::Ok)->click();
            });
        });
    });
    // Blocks until the inner timer clicks Ok, at least 200 ms after the lambda first ran.
    FaultBox("Alarms not loaded", "Horavox");
    EXPECT_EQ(text, "Alarms not loaded");
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(activeFirst) << "not above the splash";
    EXPECT_TRUE(activeAfter) << "under a window shown later";
}

TEST(OpenFileFilter, SplitsDescriptionsAndPatterns)
{
    using Entries = std::vector<std::pair<QString, QStringList>>;
    // Turns the parsed entries into pairs, which can be compared with == against the lists below.
    const auto parse = [](const QString& filter) {
        Entries entries;
        for (const auto& entry : OpenFileDialog::ParseFilter(filter))
            entries.emplace_back(entry.description, entry.patterns);
        return entries;
    };
    EXPECT_EQ(parse("Executibles|*.exe|Batch files|*.bat|Wav Files|*.wav"),
        (Entries {{"Executibles", {"*.exe"}}, {"Batch files", {"*.bat"}}, {"Wav Files", {"*.wav"}}}));
    // Blanks around the bar belong neither to the description nor to the pattern.
    EXPECT_EQ(parse("Wav Files | *.wav"), (Entries {{"Wav Files", {"*.wav"}}}));
    // A semicolon parts the patterns of one entry, and the one at the end adds no empty pattern.
    EXPECT_EQ(parse("Pictures|*.bmp; *.ico;"), (Entries {{"Pictures", {"*.bmp", "*.ico"}}}));
    // A description with no pattern after it is dropped, and the entries before it stay.
    EXPECT_EQ(parse("Sounds|*.wav|Lost"), (Entries {{"Sounds", {"*.wav"}}}));
    EXPECT_EQ(parse(""), Entries {});
}

class OpenFileDialogTest : public FormTest {
protected:
    OpenFileDialogTest()
    {
        // B.WAV tests matching without case, and README tests that *.* also takes a name without a
        // dot.
        for (const char* name : {"a.wav", "B.WAV", "notes.txt", "run.sh", "README"}) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The only file here given the executable permission, which is why the *.exe rows expect
        // it although its name ends in .sh.
        QFile::setPermissions(folder.filePath("run.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder.path()).mkdir("sub");
        previous = QDir::currentPath();
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir deletes it.
    ~OpenFileDialogTest() override { QDir::setCurrent(previous); }

    // The names the dialog lists once its folder is read, and its filter entries.
    static std::set<QString> Listed(QFileDialog& dialog)
    {
        // Found by the object name Qt uses inside its own QFileDialog, so this needs the widget
        // dialog and would find nothing in a native one.
        auto* view = dialog.findChild<QAbstractItemView*>("listView");
        // Counted under the view's root index, which is the folder shown, not the top of the file
        // system model.
        const auto rows = [&] { return view->model()->rowCount(view->rootIndex()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return rows() > 0; }, 5000));
        // The folder is read in the background: until the count holds still.
        for (int count = -1; count != rows();) {
            // Counts 100 ms apart are compared: 3 then 5 goes round again, 5 then 5 ends the loop.
            // The start value -1 matches no row count, so there is at least one pause.
            count = rows();
            QTest::qWait(100);
        }
        // A set, so the order in which the dialog sorts its entries does not matter.
        std::set<QString> names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.insert(view->model()->index(row, 0, view->rootIndex()).data().toString());
        return names;
    }

    // Keeps the order of the type list, as the caller compares it entry by entry with the parsed
    // filter.
    static QStringList Descriptions(QFileDialog& dialog)
    {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        QStringList texts;
        for (int i = 0; i < types->count(); ++i)
            texts << types->itemText(i);
        return texts;
    }

    QTemporaryDir folder;
    // The current folder belongs to the whole process, so a test that moves it would otherwise
    // affect the ones after it.
    QString previous;
};

TEST_F(OpenFileDialogTest, ListsWhatTheCallersPatternsMean)
{
    struct Case {
        const char* filter;
        // Counts from 1: with "Executibles|*.exe|Wav Files|*.wav", 1 starts on *.exe and 2 on
        // *.wav.
        int index;
        // Entries the user then steps down in the list of types.
        int stepDown;
        // Every row has "sub", since folders are listed whatever the pattern. It also keeps the
        // list from being empty, which Listed would report as a failure.
        std::set<QString> listed;
    };
    // Patterns match without case, as on the platform.
    const Case cases[] = {
        {"Wave files|*.wav", 1, 0, {"a.wav", "B.WAV", "sub"}},
        {"Batch files|*.bat", 1, 0, {"run.sh", "sub"}},
        {"Executibles|*.exe|Wav Files|*.wav", 1, 0, {"run.sh", "sub"}},
        {"Executibles|*.exe|Wav Files|*.wav", 2, 0, {"a.wav", "B.WAV", "sub"}},
        {"Executibles|*.exe|Wav Files|*.wav", 1, 1, {"a.wav", "B.WAV", "sub"}},
        {"Texts and sounds|*.txt;*.wav", 1, 0, {"a.wav", "B.WAV", "notes.txt", "sub"}},
        {"All files|*.*", 1, 0, {"a.wav", "B.WAV", "notes.txt", "README", "run.sh", "sub"}},
    };
    for (const Case& c : cases) {
        OpenFileDialog dialog(&window, c.filter);
        dialog.setInitialFolder(folder.path());
        dialog.setFilterIndex(c.index);
        // Makes *.exe stand for files that may be executed, so run.sh is listed though nothing
        // here is named .exe.
        dialog.listExecutables("*.exe");
        // Makes *.bat match *.sh as well, which is how run.sh gets into the second row.
        dialog.widenPattern("*.bat", {"*.bat", "*.sh"});
        std::set<QString> listed;
        QStringList descriptions;
        WhenModal([&](QWidget& modal) {
            auto& files = dynamic_cast<QFileDialog&>(modal);
            // The fifth row starts on *.exe and steps down once, so it must list the same files as
            // the fourth, which starts on *.wav.
            for (int i = 0; i < c.stepDown; ++i)
                QTest::keyClick(files.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
            listed = Listed(files);
            descriptions = Descriptions(files);
            // Only after both lists are read; rejecting makes execute return an empty string.
            files.reject();
        });
        EXPECT_EQ(dialog.execute(), "") << c.filter;
        EXPECT_EQ(listed, c.listed) << c.filter << " " << c.index << " " << c.stepDown;
        // The type list must show the caller's descriptions alone, with no trace of the patterns
        // added above.
        QStringList expected;
        for (const auto& entry : OpenFileDialog::ParseFilter(c.filter))
            expected << entry.description;
        EXPECT_EQ(descriptions, expected) << c.filter;
    }
}

TEST_F(OpenFileDialogTest, ReturnsTheFullPathAndMovesTheCurrentFolderThere)
{
    OpenFileDialog dialog(&window, "Executibles|*.exe|Wav Files|*.wav");
    dialog.setInitialFolder(folder.path());
    WhenModal([&](QWidget& modal) {
        auto& files = dynamic_cast<QFileDialog&>(modal);
        // Moves from the first entry to Wav Files, so a.wav is listed and filterIndex() ends up as
        // 2.
        QTest::keyClick(files.findChild<QComboBox*>("fileTypeCombo"), Qt::Key_Down);
        // Chosen once the folder is read, as a user would.
        EXPECT_TRUE(Listed(files).contains("a.wav"));
        auto* name = files.findChild<QLineEdit*>("fileNameEdit");
        name->clear();
        QTest::keyClicks(name, "a.wav");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&files, "accept");
    });
    // Only the bare name was typed, and the result is the absolute path.
    EXPECT_EQ(dialog.execute(), QDir(folder.path()).absoluteFilePath("a.wav"));
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath());
    EXPECT_EQ(dialog.filterIndex(), 2);
}

TEST_F(OpenFileDialogTest, CancelLeavesTheCurrentFolder)
{
    OpenFileDialog dialog(&window, "Wave files|*.wav");
    dialog.setInitialFolder(folder.path());
    WhenModal([](QWidget& modal) { dynamic_cast<QFileDialog&>(modal).reject(); });
    EXPECT_EQ(dialog.execute(), "");
    // The dialog was showing another folder than the current one, so a move on cancel would be
    // noticed.
    EXPECT_EQ(QDir::currentPath(), previous);
}

// The Help button the dialog has with a context, none without.
std::vector<int> PressHelp(QWidget& modal, testing_support::RecordingHelp& help)
{
    help.requests.clear();
    auto* buttons = modal.findChild<QDialogButtonBox*>();
    // A window without a button box and one without a Help button both end with no click and an
    // empty list.
    if (QPushButton* button = buttons ? buttons->button(QDialogButtonBox::Help) : nullptr)
        button->click();
    return help.requests;
}

TEST_F(OpenFileDialogTest, AHelpContextGivesAHelpButton)
{
    // 0 stands for no help context and must give no request; 7 must give exactly one, carrying
    // that number.
    for (const int context : {0, 7}) {
        OpenFileDialog dialog(&window, "Wav Files | *.wav");
        dialog.setHelpContext(context);
        std::vector<int> asked;
        WhenModal([&](QWidget& modal) {
            asked = PressHelp(modal, fakes.help);
            dynamic_cast<QDialog&>(modal).reject();
        });
        dialog.execute();
        EXPECT_EQ(asked, context ? std::vector<int> {context} : std::vector<int> {}) << context;
    }
}

class ColorDialogTest : public FormTest { };

TEST_F(ColorDialogTest, AHelpContextGivesAHelpButton)
{
    for (const int context : {0, 16}) {
        std::vector<int> asked;
        WhenModal([&](QWidget& modal) {
            asked = PressHelp(modal, fakes.help);
            dynamic_cast<QDialog&>(modal).reject();
        });
        ColorDialog(&window, Qt::black, {}, context);
        EXPECT_EQ(asked, context ? std::vector<int> {context} : std::vector<int> {}) << context;
    }
}

TEST_F(ColorDialogTest, OpensWithTheColourGivenAndReturnsTheOneChosen)
{
    struct Case {
        QColor initial;
        std::optional<QColor> choose; // nothing: cancel
    };
    // The second row accepts the colour it opened with and must still get it back: accepting
    // decides the result, not whether the colour differs. Cancelling gives no colour, not the
    // initial one.
    const Case cases[] = {
        {Qt::black, QColor(0x12, 0x34, 0x56)},
        {QColor(0x80, 0, 0), QColor(0x80, 0, 0)},
        {Qt::white, std::nullopt},
    };
    for (const Case& c : cases) {
        QColor shown;
        WhenModal([&](QWidget& modal) {
            auto& dialog = dynamic_cast<QColorDialog&>(modal);
            // Read before setCurrentColor below replaces it.
            shown = dialog.currentColor();
            if (c.choose) {
                dialog.setCurrentColor(*c.choose);
                dialog.accept();
            } else {
                dialog.reject();
            }
        });
        EXPECT_EQ(ColorDialog(&window, c.initial), c.choose);
        EXPECT_EQ(shown, c.initial);
    }
}

} // namespace
