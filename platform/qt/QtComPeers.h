#pragma once
// Peers of the common controls: page control with tab sheets, progress bar, list view and
// rich-text view.
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/ui/ComCtrls.h"

class QProgressBar;
class QTabWidget;
class QTextEdit;
class QTreeWidget;

namespace qtui {

class QtPageControlPeer : public QtControlPeer {
  public:
    QtPageControlPeer(QtBackend& backend, TPageControl& pages, QWidget* parent);
    // The parent that the peers of the sheets are built with; each adds its own page to it.
    QTabWidget* Tabs() const { return view_; }

  protected:
    void ApplyOwn() override;

  private:
    TPageControl& pages_;
    QTabWidget* view_;
};

// A tab sheet is a page of its page control's tab widget, which places it.
class QtTabSheetPeer : public QtControlPeer {
  public:
    QtTabSheetPeer(QtBackend& backend, TTabSheet& sheet, QTabWidget* tabs);

  protected:
    // The tab widget lays out its pages, so the model's bounds are left unused.
    void ApplyGeometry() override {}
    void ApplyVisibility() override;
    void ApplyOwn() override;

  private:
    TTabSheet& sheet_;
    QTabWidget* tabs_;
};

class QtProgressBarPeer : public QtControlPeer {
  public:
    QtProgressBarPeer(QtBackend& backend, TProgressBar& bar, QWidget* parent);

  protected:
    void ApplyOwn() override;
    bool DrawnWithinInterval() const override { return true; }

  private:
    TProgressBar& bar_;
    QProgressBar* view_;
};

class QtListViewPeer : public QtControlPeer {
  public:
    QtListViewPeer(QtBackend& backend, TListView& list, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    void ApplyColumns();
    void ApplyItems();
    void OnSelectionChanged();

    TListView& list_;
    QTreeWidget* view_;
    // The columns and rows last written to the view, compared with the model's before anything is
    // rewritten.
    std::vector<TListColumn> appliedColumns_;
    std::vector<TListItem> appliedItems_;
};

class QtRichEditPeer : public QtControlPeer {
  public:
    QtRichEditPeer(QtBackend& backend, TRichEdit& edit, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    void ApplyRuns();

    TRichEdit& edit_;
    QTextEdit* view_;
    std::vector<RichTextRun> appliedRuns_;
};

}  // namespace qtui
