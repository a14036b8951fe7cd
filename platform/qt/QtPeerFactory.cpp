/*
 * Picks the peer class for a control by its run-time type. A tab sheet under a page control is
 * handled first; for the rest a table of maker functions is tried in order and the first match
 * wins. A control that nothing matches gets a plain panel, so the result is never null.
 */
#include "platform/qt/QtPeerFactory.h"

#include "platform/qt/QtChild.h"
#include "platform/qt/QtComPeers.h"
#include "platform/qt/QtExtPeers.h"
#include "platform/qt/QtFilePeers.h"
#include "platform/qt/QtGridPeer.h"
#include "platform/qt/QtStdPeers.h"

namespace qtui {
namespace {

// A control of no kind of its own (or a tab sheet outside a page control): a plain panel
// that holds its children.
class QtPanelPeer : public QtControlPeer {
  public:
    QtPanelPeer(QtBackend& backend, TControl& control, QWidget* parent)
        : QtControlPeer(backend, control, MakeChild<QWidget>(parent)) {}

  protected:
    Background BackgroundRole() const override { return Background::Window; }
};

// Null means the control is not a Model and the next maker should be tried. The cast also accepts
// classes derived from Model.
template <class Model, class Peer>
std::unique_ptr<QtControlPeer> Try(QtBackend& backend, TControl& control, QWidget* container) {
    if (auto* model = dynamic_cast<Model*>(&control))
        return std::make_unique<Peer>(backend, *model, container);
    return nullptr;
}

}  // namespace

// The caller owns the peer and finishes the job, as QtFormPeer does: it keeps the pointer, sets it
// on the control and calls StateChanged later.
std::unique_ptr<QtControlPeer> CreateControlPeer(QtBackend& backend, TControl& control,
                                                 QWidget* container, QtControlPeer* parentPeer) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(&control)) {
        // parentPeer is null for a control directly on the form; the cast then gives null too, and
        // the sheet falls through to the panel.
        if (auto* pages = dynamic_cast<QtPageControlPeer*>(parentPeer))
            return std::make_unique<QtTabSheetPeer>(backend, *sheet, pages->Tabs());
    }
    using Maker = std::unique_ptr<QtControlPeer> (*)(QtBackend&, TControl&, QWidget*);
    // TMaskEdit is a TEdit and shares its peer.
    static constexpr Maker makers[] = {
        Try<TLabel, QtLabelPeer>,
        Try<TButton, QtButtonPeer>,
        Try<TEdit, QtEditPeer>,
        Try<TMemo, QtMemoPeer>,
        Try<TCheckBox, QtCheckBoxPeer>,
        Try<TRadioButton, QtRadioButtonPeer>,
        Try<TComboBox, QtComboBoxPeer>,
        Try<TListBox, QtListBoxPeer>,
        Try<TGroupBox, QtGroupBoxPeer>,
        Try<TPageControl, QtPageControlPeer>,
        Try<TProgressBar, QtProgressBarPeer>,
        Try<TListView, QtListViewPeer>,
        Try<TRichEdit, QtRichEditPeer>,
        Try<TStringGrid, QtGridPeer>,
        Try<TBevel, QtBevelPeer>,
        Try<TImage, QtImagePeer>,
        Try<TDriveComboBox, QtDriveComboBoxPeer>,
        Try<TDirectoryListBox, QtDirectoryListBoxPeer>,
    };
    // Since derived classes match as well, a class that needs its own peer must stand in the table
    // before its base class.
    for (Maker make : makers) {
        if (auto peer = make(backend, control, container))
            return peer;
    }
    return std::make_unique<QtPanelPeer>(backend, control, container);
}

}  // namespace qtui
