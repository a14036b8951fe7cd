#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtChild.h"
#include "platform/qt/QtPeerFactory.h"
#include "platform/qt/QtText.h"
#include "platform/ui/ScreenPlacement.h"

namespace qtui {
namespace {

// A person closing the window asks the model, which decides (and hides the form itself).
// Enter and Esc that no control took go to the form's default and cancel buttons; moves and
// resizes are told to the model.
class FormWindow : public QWidget {
  public:
    struct Events {
        std::function<void()> userClose;
        std::function<bool(int key)> userKey;  // answers whether the form took the key
        std::function<void()> geometryChanged;
    };
    explicit FormWindow(Events events) : events_(std::move(events)) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        events_.userClose();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && events_.userKey(event->key())) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        events_.geometryChanged();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        events_.geometryChanged();
    }

  private:
    Events events_;
};

}  // namespace

QtFormPeer::QtFormPeer(QtBackend& backend, TForm& form)
    : backend_(backend),
      form_(form),
      window_(std::make_unique<FormWindow>(FormWindow::Events{
          [this] { backend_.RunUserAction([this] { form_.UserClose(); }); },
          [this](int key) { return UserKey(key); }, [this] { LearnGeometry(); }})),
      client_(MakeChild<QWidget>(window_.get())) {
    auto* layout = MakeChild<QVBoxLayout>(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    form_.SetPeer(this);
    StateChanged();
}

QtFormPeer::~QtFormPeer() = default;

void QtFormPeer::SyncTree() {
    // The menu peer is made once, on the first sync that finds a menu; later changes to the items
    // are handled by that peer.
    if (form_.Menu() != nullptr && menu_ == nullptr) {
        bar_ = MakeChild<QMenuBar>(window_.get());
        window_->layout()->setMenuBar(bar_);
        menu_ = std::make_unique<QtMenuPeer>(backend_, *form_.Menu(), *bar_, *window_);
    }
    std::vector<QtControlPeer*> made;
    SyncChildren(form_, client_, nullptr, made);
    // Every widget exists before any is filled: a page control chooses among its tabs.
    for (QtControlPeer* peer : made) peer->StateChanged();
}

// Goes depth first, parent before child, because a child's widget is made inside its parent's
// Container(). Controls that have a peer keep it but are still descended into: a button added to
// an existing panel gets a peer on the next sync, and only that button lands in made.
void QtFormPeer::SyncChildren(TWinControl& parent, QWidget* container, QtControlPeer* parentPeer,
                              std::vector<QtControlPeer*>& made) {
    for (TControl* control : parent.Controls()) {
        auto* peer = dynamic_cast<QtControlPeer*>(control->Peer());
        if (peer == nullptr) {
            peers_.push_back(CreateControlPeer(backend_, *control, container, parentPeer));
            // The raw pointer stays good when peers_ grows, since only the unique_ptrs move, not
            // the peers.
            peer = peers_.back().get();
            control->SetPeer(peer);
            made.push_back(peer);
        }
        if (auto* children = dynamic_cast<TWinControl*>(control))
            SyncChildren(*children, peer->Container(), peer, made);
    }
}

void QtFormPeer::StateChanged() {
    window_->setWindowTitle(ToQString(form_.Caption()));
    const QSize client(form_.ClientWidth(), form_.ClientHeight());
    const bool fixed = form_.BorderStyle() != TBorderStyle::Sizeable;
    if (fixed) {
        client_->setFixedSize(client);
        window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        client_->setMinimumSize(client);
        window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(form_.Color()));
    client_->setPalette(palette);
    client_->setFont(ToQFont(form_.Font()));
    // A modal result set from code (a button's, or Close) ends the modal showing.
    if (placed_ && !learning_)
        MoveToModel();
    backend_.CheckModalLoops();
}

bool QtFormPeer::UserKey(int key) {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape)
        return false;
    // Enter on a button presses that button, as on the desktop.
    if (auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
        enter && button != nullptr) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    bool taken = false;
    backend_.RunUserAction([this, enter, &taken] {
        taken = enter ? form_.UserPressEnter() : form_.UserPressEscape();
    });
    return taken;
}

// The model learns where the window is and how large it is with its frame, so placements the
// forms compute from it hold on screen.
void QtFormPeer::LearnGeometry() {
    if (!placed_ || learning_)
        return;
    const QRect frame = window_->frameGeometry();
    if (frame.x() == form_.Left() && frame.y() == form_.Top() && frame.width() == form_.Width() &&
        frame.height() == form_.Height())
        return;
    learning_ = true;
    form_.SetBounds(frame.x(), frame.y(), frame.width(), frame.height());
    learning_ = false;
}

// A placement set by the model (SetBounds) moves a window already placed; its size follows the
// client size.
void QtFormPeer::MoveToModel() {
    const QPoint target(form_.Left(), form_.Top());
    if (window_->frameGeometry().topLeft() != target)
        window_->move(target);
}

void QtFormPeer::Show(QWidget* transientParent) {
    SyncTree();
    if (!window_->isVisible()) {
        ApplyWindowFlags();
        window_->setWindowModality(form_.ShowingModal() ? Qt::ApplicationModal : Qt::NonModal);
        if (transientParent != nullptr && transientParent != window_.get()) {
            window_->winId();  // makes the native window, to tie it to its parent
            if (window_->windowHandle() != nullptr && transientParent->windowHandle() != nullptr)
                window_->windowHandle()->setTransientParent(transientParent->windowHandle());
        }
        const bool firstShowing = !placed_;
        if (firstShowing)
            Place();
        window_->show();
        if (firstShowing)
            KeepOnScreen();
        LearnGeometry();
    }
    window_->raise();
    window_->activateWindow();
}

// The model placed the window before it had its size and frame; with them, a part that would
// overhang the work area of its screen is moved onto it.
void QtFormPeer::KeepOnScreen() {
    const QRect frame = window_->frameGeometry();
    const TRect shown{frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()};
    const TRect kept = MovedOntoArea(shown, backend_.WorkAreaAt(frame.x(), frame.y()));
    if (kept.left != shown.left || kept.top != shown.top)
        window_->move(kept.left, kept.top);
}

void QtFormPeer::Hide() {
    window_->hide();
}

void QtFormPeer::ApplyWindowFlags() {
    const TBorderIcons& icons = form_.BorderIcons();
    // CustomizeWindowHint drops the default title bar buttons, leaving just those added below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (form_.BorderStyle()) {
        case TBorderStyle::None:
            flags = Qt::Window | Qt::FramelessWindowHint;
            break;
        case TBorderStyle::Dialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (icons.systemMenu)
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
        case TBorderStyle::Single:
        case TBorderStyle::Sizeable:
            if (icons.systemMenu)
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (icons.minimize)
                flags |= Qt::WindowMinimizeButtonHint;
            // A fixed border cannot be maximised.
            if (icons.maximize && form_.BorderStyle() == TBorderStyle::Sizeable)
                flags |= Qt::WindowMaximizeButtonHint;
            break;
    }
    // Setting flags rebuilds the native window, so equal flags are left alone.
    if (window_->windowFlags() != flags)
        window_->setWindowFlags(flags);
}

void QtFormPeer::Place() {
    window_->adjustSize();
    QPoint position(form_.Left(), form_.Top());
    if (form_.Position() == TPosition::ScreenCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            position = area.center() - QPoint(window_->width() / 2, window_->height() / 2);
        }
    }
    window_->move(position);
    placed_ = true;
    LearnGeometry();
}

}  // namespace qtui
