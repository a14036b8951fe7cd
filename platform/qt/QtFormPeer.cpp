/*
 * Shows a form as a top-level window: a zero-margin layout holds one client widget, and the
 * controls' widgets go inside it. Show first brings the tree of peers up to date, then, if the
 * window is hidden, sets flags, modality and transient parent before placing and showing it.
 * StateChanged copies caption, size, colour and font from the model. Closing runs the other way:
 * the window refuses the close event and passes the request to the form through the backend.
 */
#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtChild.h"
#include "platform/qt/QtPeerFactory.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

// A person closing the window asks the model, which decides (and hides the form itself).
class FormWindow : public QWidget {
  public:
    explicit FormWindow(std::function<void()> onUserClose) : onUserClose_(std::move(onUserClose)) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        // Refusing the event first leaves the window showing whatever the callback decides; an
        // accepted close would make Qt hide it without the model's consent.
        event->ignore();
        onUserClose_();
    }

  private:
    std::function<void()> onUserClose_;
};

}  // namespace

// window_ must stay declared before client_: members are initialised in declaration order, and
// client_ is made as a child of the window.
QtFormPeer::QtFormPeer(QtBackend& backend, TForm& form)
    : backend_(backend),
      form_(form),
      window_(std::make_unique<FormWindow>(
          [this] { backend_.RunUserAction([this] { form_.UserClose(); }); })),
      client_(MakeChild<QWidget>(window_.get())) {
    auto* layout = MakeChild<QVBoxLayout>(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // A child widget does not paint its own background by default, so without this the colour that
    // StateChanged puts in the palette would not show.
    client_->setAutoFillBackground(true);
    form_.SetPeer(this);
    // The layout has to exist by now, because StateChanged reaches it through window_->layout().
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
        // The window now follows its layout's size hint, so a menu bar adds to the client area
        // instead of eating into it: a 400x300 client under a bar 20 high gives a 400x320 window.
        window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // For a sizeable form the model's client size is the lower limit; the user may drag the
        // window larger.
        client_->setMinimumSize(client);
        window_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(form_.Color()));
    client_->setPalette(palette);
    client_->setFont(ToQFont(form_.Font()));
    // A modal result set from code (a button's, or Close) ends the modal showing.
    backend_.CheckModalLoops();
}

void QtFormPeer::Show(QWidget* transientParent) {
    SyncTree();
    // A window already on screen is only raised. Changing its flags would hide it, and a new
    // modality takes effect only at the next show.
    if (!window_->isVisible()) {
        ApplyWindowFlags();
        window_->setWindowModality(form_.ShowingModal() ? Qt::ApplicationModal : Qt::NonModal);
        if (transientParent != nullptr && transientParent != window_.get()) {
            window_->winId();  // makes the native window, to tie it to its parent
            if (window_->windowHandle() != nullptr && transientParent->windowHandle() != nullptr)
                window_->windowHandle()->setTransientParent(transientParent->windowHandle());
        }
        // Placed on the first showing only, so a form that is hidden and shown again stays where
        // the user moved it.
        if (!placed_)
            Place();
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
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
    placed_ = true;
    // The size must be settled before centring. With an available area of 1920x1040 at the origin,
    // the centre is (959, 519), and a 400x320 window moves to (759, 359). Without a primary screen
    // the model's Left and Top are used.
    window_->adjustSize();
    if (form_.Position() == TPosition::ScreenCenter) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
            return;
        }
    }
    window_->move(form_.Left(), form_.Top());
}

}  // namespace qtui
