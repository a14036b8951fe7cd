#include "platform/qt/QtFilePeers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

#include "platform/qt/QtChild.h"
#include "platform/qt/QtText.h"

namespace qtui {
namespace {

struct FolderStep {
    std::string name;  // as shown
    std::string path;  // Windows form
};

// "\home\user" gives "\", "\home", "\home\user"; "C:\Data" gives "C:\", "C:\Data".
std::vector<FolderStep> PathFromRoot(const std::string& directory) {
    std::vector<FolderStep> steps;
    const bool fromRoot = !directory.empty() && directory[0] == '\\';
    std::string path(fromRoot ? 1 : 0, '\\');
    std::size_t start = fromRoot ? 1 : 0;
    if (fromRoot)
        steps.push_back({path, path});
    while (start < directory.size()) {
        std::size_t end = directory.find('\\', start);
        if (end == std::string::npos)
            end = directory.size();
        const std::string name = directory.substr(start, end - start);
        if (!name.empty()) {
            if (steps.empty()) {
                path = name + "\\";  // a drive root keeps its separator
            } else {
                // A root already ends in a separator, so none is added after "\" or "C:\".
                if (path.back() != '\\')
                    path += '\\';
                path += name;
            }
            steps.push_back({name, path});
        }
        start = end + 1;
    }
    return steps;
}

// A folder name or root as the system writes it ("\\" is "/").
std::string AsShown(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// A path row stores its full path under kPathRole, a subfolder row its bare name; kIsStepRole
// tells which of the two it is.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIsStepRole = Qt::UserRole + 1;

QListWidgetItem* AddFolderRow(QListWidget& view, const std::string& name, int depth,
                              QStyle::StandardPixmap icon) {
    // Two blanks per level: a row at depth 2 starts after four.
    auto* item = MakeViewItem<QListWidgetItem>(
        QApplication::style()->standardIcon(icon),
        QString(depth * 2, QLatin1Char(' ')) + NativePathToQString(AsShown(name)));
    view.addItem(item);
    return item;
}

}  // namespace

QtDriveComboBoxPeer::QtDriveComboBoxPeer(QtBackend& backend, TDriveComboBox& drives,
                                         QWidget* parent)
    : QtControlPeer(backend, drives, MakeChild<QComboBox>(parent)),
      drives_(drives),
      view_(static_cast<QComboBox*>(Widget())) {
    connect(view_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= static_cast<int>(appliedDrives_.size()))
            return;
        // The drive is captured by value, since a refresh during the action may replace
        // appliedDrives_.
        Act([this, drive = appliedDrives_[static_cast<std::size_t>(index)]] {
            drives_.UserSelect(drive);
        });
    });
}

void QtDriveComboBoxPeer::ApplyOwn() {
    const bool known = std::find(appliedDrives_.begin(), appliedDrives_.end(), drives_.Drive()) !=
                       appliedDrives_.end();
    // The list is read again while it is empty or lacks the model's drive; otherwise the entries
    // stay and just the current index moves.
    if (appliedDrives_.empty() || !known) {
        appliedDrives_ = drives_.Drives();
        view_->clear();
        // Shown as the system names them; the model keeps its own form.
        for (const auto& drive : appliedDrives_)
            view_->addItem(NativePathToQString(AsShown(drive)));
    }
    const auto found = std::find(appliedDrives_.begin(), appliedDrives_.end(), drives_.Drive());
    view_->setCurrentIndex(
        found == appliedDrives_.end() ? -1 : static_cast<int>(found - appliedDrives_.begin()));
}

QtDirectoryListBoxPeer::QtDirectoryListBoxPeer(QtBackend& backend, TDirectoryListBox& list,
                                               QWidget* parent)
    : QtControlPeer(backend, list, MakeChild<QListWidget>(parent)),
      list_(list),
      view_(static_cast<QListWidget*>(Widget())) {
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OnActivated(item); });
    view_->installEventFilter(this);
}

// Enter opens the current folder and goes no further: the dialog's default button is not
// pressed by it.
bool QtDirectoryListBoxPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (QListWidgetItem* item = view_->currentItem())
        OnActivated(item);
    return true;
}

void QtDirectoryListBoxPeer::ApplyOwn() {
    // filled_ lets the first call fill the view whatever appliedDirectory_ holds, even when the
    // model's directory is empty.
    if (filled_ && list_.Directory() == appliedDirectory_)
        return;
    filled_ = true;
    appliedDirectory_ = list_.Directory();
    view_->clear();
    const auto steps = PathFromRoot(appliedDirectory_);
    QListWidgetItem* current = nullptr;
    for (std::size_t depth = 0; depth < steps.size(); ++depth) {
        current = AddFolderRow(*view_, steps[depth].name, static_cast<int>(depth),
                               QStyle::SP_DirOpenIcon);
        current->setData(kPathRole, QByteArray::fromStdString(steps[depth].path));
        current->setData(kIsStepRole, true);
    }
    for (const auto& name : list_.SubFolders()) {
        QListWidgetItem* item =
            AddFolderRow(*view_, name, static_cast<int>(steps.size()), QStyle::SP_DirClosedIcon);
        item->setData(kPathRole, QByteArray::fromStdString(name));
        item->setData(kIsStepRole, false);
    }
    // current is the deepest step, the open directory itself; it is null when the directory gave
    // no steps.
    if (current != nullptr)
        view_->setCurrentItem(current);
}

void QtDirectoryListBoxPeer::OnActivated(QListWidgetItem* item) {
    // Copied out first: the action can change the directory, and ApplyOwn then clears the view and
    // deletes the item.
    const std::string target = item->data(kPathRole).toByteArray().toStdString();
    if (item->data(kIsStepRole).toBool()) {
        if (target != list_.Directory())
            Act([this, target] { list_.SetDirectory(target); });
    } else {
        Act([this, target] { list_.UserOpen(target); });
    }
}

}  // namespace qtui
