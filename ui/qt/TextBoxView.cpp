// A text box: one line on a QLineEdit, several lines on a read-only QPlainTextEdit. Keys
// typed in it are the learner's typing (FieldEdit.h). A locked box is read-only: the learner
// moves the caret, scrolls, selects and copies, and every edit is refused.
#include "FieldEdit.h"
#include "WidgetView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextOption>

namespace ui::qt {

namespace {

// A one-line field that shows its caret when it is read-only too, for the learner who moves
// through a long locked text. The caret stands still: a blink would wake the program.
class LineField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        if (!isReadOnly() || !hasFocus()) return;
        QPainter p(this);
        const QRect caret = cursorRect();
        p.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()), palette().color(QPalette::Text));
    }
};

class TextBoxView : public WidgetView {
public:
    using WidgetView::WidgetView;
    bool input(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        return fieldKey(box(), static_cast<QKeyEvent*>(event));
    }

protected:
    QWidget* build(QWidget* parent) override {
        if (box().MultiLine) {
            plain_ = new QPlainTextEdit(parent);
            plain_->setReadOnly(true);
            // Lines wrap at the box's width: a vertical scroll bar only.
            plain_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            plain_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            return plain_;
        }
        edit_ = new LineField(parent);
        bindField(edit_, box(), window_);
        return edit_;
    }
    bool fieldColours() const override { return true; }
    void syncOwn(PropId id) override {
        TextBox& text = box();
        if (edit_) {
            showField(edit_, text, id);
            if (id == PropId::Alignment) edit_->setAlignment(alignmentOf(text.Alignment) | Qt::AlignVCenter);
            if (id == PropId::Locked) edit_->setReadOnly(text.Locked);
        } else if (plain_ && id == PropId::Text) {
            plain_->setPlainText(displayed(text, text.Text));
        }
    }

private:
    TextBox& box() const { return static_cast<TextBox&>(control_); }
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeTextBoxView(WindowWidget& window, Control& control) {
    return std::make_unique<TextBoxView>(window, control);
}

} // namespace ui::qt

#include "TextBoxView.moc"
