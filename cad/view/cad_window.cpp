/*
 * A Qt window that stacks a drawing canvas, a read-only history of the command line, an input line
 * for typing commands and a status line with the cursor position, with a menu on top. Menu choices
 * become command words typed through the UserInput, converted to code page 932 and ended with a
 * carriage return as Enter. The canvas and the input line are driven by the same UserInput.
 * Refresh copies the command line's history into the window and repaints, and changes the command
 * line reports are gathered into one Refresh on the next turn of the event loop.
 */
#include "cad/view/cad_window.h"

#include "cad/command/command_host.h"
#include "cad/command/file_name_answer.h"
#include "cad/view/command_input.h"
#include "cad/view/drawing_canvas.h"
#include "platform/runtime/conversion.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace cad::view {

namespace {

// Decimal places of the readout, rounded half up: an x of 1.23456 is shown rounded to 1.2346.
constexpr int kReadoutDecimals = 4;

QString Readout(Point p, std::optional<SnapKind> snap) {
    std::string text =
        rt::CStr(rt::RoundHalfUp(p.x, kReadoutDecimals)) + ", " + rt::CStr(rt::RoundHalfUp(p.y, kReadoutDecimals));
    // The z coordinate is shown only when the cursor has snapped to something.
    if (snap) text += ", " + rt::CStr(rt::RoundHalfUp(p.z, kReadoutDecimals));
    return QString::fromStdString(text);
}

} // namespace

// Without a UserInput from the caller, the window makes and owns a DirectInput on the command
// line; userInput_ refers to whichever is in use, and the canvas and the input line share it.
CadWindow::CadWindow(Drawing& drawing, command::CommandLine& commandLine, UserInput* input, QWidget* parent)
        : QWidget(parent), commandLine_(commandLine),
          ownInput_(input ? nullptr : std::make_unique<DirectInput>(commandLine)),
          userInput_(input ? *input : *ownInput_), canvas_(new DrawingCanvas(drawing, &commandLine, &userInput_, this)),
          history_(new QPlainTextEdit(this)), input_(new CommandInput(userInput_, this)), status_(new QLabel(this)) {
    setWindowTitle("Drawing");
    history_->setReadOnly(true);
    history_->setFocusPolicy(Qt::NoFocus);
    // The history widget keeps no more lines than the command line's own history limit.
    history_->setMaximumBlockCount(static_cast<int>(command::CommandLine::kHistoryLimit));
    // Room for six lines of history plus a few pixels of frame.
    history_->setFixedHeight(history_->fontMetrics().lineSpacing() * 6 + 8);
    status_->setContentsMargins(6, 2, 6, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas_, 1);
    layout->addWidget(history_);
    layout->addWidget(input_);
    layout->addWidget(status_);
    BuildMenu();
    input_->setFocus();
    resize(960, 720);
    // The status line follows the cursor position the canvas reports.
    canvas_->SetCursorListener([this](Point p, std::optional<SnapKind> snap) { status_->setText(Readout(p, snap)); });
    // The listener may be called after the window is gone, so it holds a guarded pointer and does
    // nothing once that pointer is null.
    QPointer<CadWindow> self(this);
    // Many sends arrive in one go over DDE: show their result once the event loop runs again.
    commandLine.AddListener([self] {
        if (!self || self->refreshPending_) return;
        // Only one refresh is queued per burst of changes; Refresh clears the flag so that the
        // next change queues another.
        self->refreshPending_ = true;
        QTimer::singleShot(0, self, [self] {
            if (self) self->Refresh();
        });
    });
    // Shows the current history at once, without waiting for the first change.
    Refresh();
}

void CadWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QString::fromUtf8("ファイル(&F)"));
    // Each menu command is typed as its command word ending in a carriage return, the same as
    // typing it and pressing Enter.
    file->addAction(QString::fromUtf8("新規(&N)"), QKeySequence::New, this, [this] { TypeCommand("NEW\r"); });
    file->addAction(QString::fromUtf8("開く(&O)..."), QKeySequence::Open, this, [this] { OpenFromMenu(); });
    file->addAction(QString::fromUtf8("上書き保存(&S)"), QKeySequence::Save, this, [this] { TypeCommand("QSAVE\r"); });
    file->addAction(QString::fromUtf8("名前を付けて保存(&A)..."), this, [this] { SaveFromMenu(); });
    file->addSeparator();
    file->addAction(QString::fromUtf8("終了(&X)"), this, [this] { close(); });
    QMenu* edit = bar->addMenu(QString::fromUtf8("編集(&E)"));
    edit->addAction(QString::fromUtf8("元に戻す(&U)"), this, [this] { TypeCommand("U\r"); });
    QMenu* view = bar->addMenu(QString::fromUtf8("表示(&V)"));
    // Zooming to the extents acts on the canvas directly and types nothing.
    view->addAction(QString::fromUtf8("全体表示(&E)"), this, [this] { canvas_->ZoomExtents(); });
    layout()->setMenuBar(bar);
}

void CadWindow::FocusCommandLine() { input_->setFocus(Qt::OtherFocusReason); }

QString CadWindow::ChooseFile(FileUse use, const QString& suggested) {
    // A suggested name gets the .dxf extension through WithExtension; an empty suggestion stays
    // empty.
    const QString proposed = suggested.isEmpty()
                                 ? suggested
                                 : QString::fromStdString(command::WithExtension(suggested.toStdString(), ".dxf"));
    // A chooser set in chooseFile_ replaces both dialogs and receives the proposed name.
    if (chooseFile_) return chooseFile_(use, proposed);
    if (use == FileUse::Open)
        return QFileDialog::getOpenFileName(this, QString::fromUtf8("開く"), {}, QString::fromUtf8("DXF 図面 (*.dxf)"));
    QString name = QFileDialog::getSaveFileName(this, QString::fromUtf8("名前を付けて保存"), proposed,
                                                QString::fromUtf8("DXF 図面 (*.dxf);;図面 (*.dwg)"));
    // A save name with no extension gets .dxf, so "plan" becomes "plan.dxf", while "plan.dwg"
    // stays as chosen.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += ".dxf";
    return name;
}

void CadWindow::OpenFromMenu() {
    const QString name = ChooseFile(FileUse::Open);
    // An empty name, as from a cancelled dialog, types nothing; otherwise OPEN is typed and the
    // file name, in the form userInput_.FileName gives, answers its prompt.
    if (!name.isEmpty()) TypeCommand("OPEN\r" + userInput_.FileName(name.toStdString()) + "\r");
}

void CadWindow::SaveFromMenu() {
    // A program the command line runs in keeps the drawing's file: SAVEAS asks for it in the
    // program's dialog and the drawing takes its name.
    if (command::HostOf(commandLine_)) return TypeCommand("_SAVEAS\r");
    // Otherwise the drawing is written with EXPORT under the name chosen here.
    const QString name = ChooseFile(FileUse::Save);
    if (!name.isEmpty()) TypeCommand("EXPORT\r" + userInput_.FileName(name.toStdString()) + "\r");
}

void CadWindow::TypeCommand(const std::string& words) {
    std::string bytes;
    try {
        // The words come from Qt as UTF-8 and the command line takes code page 932; words with a
        // character that has no such encoding are refused with a message rather than typed in
        // part.
        bytes = rt::Utf8ToCp932(words);
    } catch (const rt::Error&) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8("このファイル名には使えない文字があります。"));
        return;
    }
    // While a command is under way, a Ctrl+C character (0x03) goes in ahead of the words.
    if (!commandLine_.IsIdle()) userInput_.Type("\x03");
    userInput_.Type(bytes);
    Refresh();
}

void CadWindow::Refresh() {
    // Cleared first, so a change reported while this runs queues a further refresh.
    refreshPending_ = false;
    QStringList lines;
    // The whole history is rebuilt each time, each line passing through userInput_.HistoryLine
    // before it is shown.
    for (const std::string& line : commandLine_.History())
        lines << QString::fromStdString(userInput_.HistoryLine(line));
    history_->setPlainText(lines.join('\n'));
    // Keeps the newest line in view.
    history_->moveCursor(QTextCursor::End);
    input_->Refresh();
    canvas_->update();
}

} // namespace cad::view
