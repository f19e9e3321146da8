// A combo box: its field is the learner's typing (FieldEdit.h), its list gives picks, and the
// arrow keys step through the list as picks.
#include "ComboBoxView.h"

#include "FieldEdit.h"
#include "WidgetView.h"
#include "WindowWidget.h"

#include "ui/Window.h"

#include <QKeyEvent>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ui::qt {

// ---- SimpleComboWidget -----------------------------------------------------------------------

// One stop for Tab, the field: the arrow keys in it go through the list, and a pick with the
// mouse leaves the focus in the field.
SimpleComboWidget::SimpleComboWidget(QWidget* parent)
    : QWidget(parent), edit(new QLineEdit(this)), list(new QListWidget(this)) {
    setFocusProxy(edit);
    list->setFocusPolicy(Qt::NoFocus);
}

void SimpleComboWidget::resizeEvent(QResizeEvent*) {
    const int editHeight = edit->sizeHint().height();
    edit->setGeometry(0, 0, width(), editHeight);
    list->setGeometry(0, editHeight, width(), height() - editHeight);
}

// ---- DropDownCombo ---------------------------------------------------------------------------

DropDownCombo::DropDownCombo(QWidget* parent, bool editable) : QWidget(parent) {
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_Hover);
    if (editable) {
        edit_ = new QLineEdit(this);
        edit_->setFrame(false);
        setFocusProxy(edit_);
        edit_->installEventFilter(this);
    }
}

void DropDownCombo::initStyleOption(QStyleOptionComboBox* option) const {
    option->initFrom(this);
    option->editable = edit_ != nullptr;
    option->frame = true;
    option->currentText = text_;
    option->subControls = QStyle::SC_All;
    if (edit_ && edit_->hasFocus()) option->state |= QStyle::State_HasFocus;
    if (popupShown()) option->state |= QStyle::State_On;
}

void DropDownCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!edit_) painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropDownCombo::resizeEvent(QResizeEvent*) {
    if (!edit_) return;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    edit_->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this));
}

void DropDownCombo::setItems(const QStringList& items) {
    items_ = items;
    if (model_) model_->setStringList(items_);
}

void DropDownCombo::setCurrentRow(int row) { row_ = row; }

void DropDownCombo::setText(const QString& text) {
    text_ = text;
    update();
}

bool DropDownCombo::popupShown() const { return popup_ && popup_->isVisible(); }

void DropDownCombo::showPopup() {
    if (items_.isEmpty()) return;
    if (!popup_) {
        model_ = new QStringListModel(items_, this);
        popup_ = new QListView(this);
        popup_->setWindowFlags(Qt::Popup);
        popup_->setModel(model_);
        popup_->setFont(font());
        popup_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        popup_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        popup_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        popup_->installEventFilter(this);
        popup_->viewport()->installEventFilter(this);
        QObject::connect(popup_, &QListView::clicked, this, [this](const QModelIndex& index) { pick(index.row()); });
    }
    const int rows = std::min(12, int(items_.size()));
    const int rowHeight = popup_->sizeHintForRow(0) > 0 ? popup_->sizeHintForRow(0) : fontMetrics().height() + 2;
    const int frame = 2 * popup_->frameWidth();
    QPoint below = mapToGlobal(QPoint(0, height()));
    const QSize size(width(), rows * rowHeight + frame);
    if (QScreen* s = screen(); s && below.y() + size.height() > s->availableGeometry().bottom())
        below = mapToGlobal(QPoint(0, -size.height()));
    popup_->setGeometry(QRect(below, size));
    // The item last picked, or else the one the field holds.
    const int row = row_ >= 0 ? row_ : edit_ ? int(items_.indexOf(edit_->text())) : -1;
    if (row >= 0) {
        const QModelIndex current = model_->index(row);
        popup_->setCurrentIndex(current);
        popup_->scrollTo(current, QAbstractItemView::PositionAtTop);
    }
    popup_->show();
    popup_->setFocus();
    update();
}

void DropDownCombo::hidePopup() {
    if (popup_) popup_->hide();
    update();
}

void DropDownCombo::pick(int row) {
    hidePopup();
    if (edit_) edit_->setFocus();
    if (row < 0 || row >= items_.size()) return;
    row_ = row;
    if (picked) picked(row);
}

void DropDownCombo::mousePressEvent(QMouseEvent* e) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const auto part = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, e->position().toPoint(), this);
    if (e->button() == Qt::LeftButton && (!edit_ || part == QStyle::SC_ComboBoxArrow)) {
        if (popupShown()) hidePopup();
        else showPopup();
    }
}

void DropDownCombo::keyPressEvent(QKeyEvent* e) {
    const bool open = e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier));
    if (open) showPopup();
    else QWidget::keyPressEvent(e);
}

bool DropDownCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            pick(popup_->currentIndex().row());
            return true;
        }
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4) {
            hidePopup();
            if (edit_) edit_->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::Hide && watched == popup_) update();
    return false;
}

// ---- ComboBoxView ----------------------------------------------------------------------------

namespace {

class ComboBoxView : public WidgetView {
public:
    using WidgetView::WidgetView;
    bool input(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && e->modifiers() == Qt::NoModifier) {
            combo().userStep(e->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
        return fieldKey(combo(), e);
    }

protected:
    QWidget* build(QWidget* parent) override {
        ComboBox& c = combo();
        if (c.Style == ComboBox::SimpleCombo) {
            simple_ = new SimpleComboWidget(parent);
            watch(simple_->edit);
            bindField(simple_->edit, c, window_);
            watch(simple_->list);
            // A pick by the mouse.
            QObject::connect(simple_->list, &QListWidget::currentRowChanged, simple_, [this](int row) {
                if (syncing() || row < 0) return;
                pick(row);
            });
            return simple_;
        }
        box_ = new DropDownCombo(parent, c.Style != ComboBox::DropDownList);
        if (box_->edit()) {
            watch(box_->edit());
            bindField(box_->edit(), c, window_);
        }
        box_->picked = [this](int row) {
            if (!syncing()) pick(row);
        };
        return box_;
    }
    bool fieldColours() const override { return true; }
    void syncOwn(PropId id) override {
        ComboBox& c = combo();
        QLineEdit* edit = nullptr;
        if (simple_) {
            edit = simple_->edit;
            if (id == PropId::List) {
                simple_->list->clear();
                for (const QString& item : c.List()) simple_->list->addItem(displayed(c, item));
            }
            if (id == PropId::ListIndex || id == PropId::List || id == PropId::Highlight) showHighlight();
        } else {
            edit = box_->edit();
            if (id == PropId::List) {
                QStringList items;
                items.reserve(c.List().size());
                for (const QString& item : c.List()) items.append(displayed(c, item));
                box_->setItems(items);
            }
            if (id == PropId::ListIndex || id == PropId::List) box_->setCurrentRow(c.ListIndex);
            if (!edit && (id == PropId::Text || id == PropId::ListIndex)) box_->setText(displayed(c, c.Text));
            if (edit && id == PropId::MousePointer) applyPointer(edit);
        }
        if (edit) showField(edit, c, id == PropId::ListIndex ? PropId::Selection : id);
    }

private:
    ComboBox& combo() const { return static_cast<ComboBox&>(control_); }
    // The always-open list highlights the model's row; one the typing reached comes to the
    // top, with the items after it that the arrow keys go on to.
    void showHighlight() {
        const ComboBox& c = combo();
        QListWidget* list = simple_->list;
        list->setCurrentRow(c.Highlight);
        if (QListWidgetItem* item = list->currentItem(); item && c.Highlight != c.ListIndex)
            list->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    void pick(int row) {
        window_.model().setFocus(&control_);
        combo().userPick(row);
    }
    SimpleComboWidget* simple_ = nullptr;
    DropDownCombo* box_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeComboBoxView(WindowWidget& window, Control& control) {
    return std::make_unique<ComboBoxView>(window, control);
}

} // namespace ui::qt
