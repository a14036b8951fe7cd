#pragma once
// Peer of the string grid: a table whose cells show what the model's PaintCell gives (so an
// OnDrawCell handler colours them) and whose editor takes the cell's edit mask.
#include "platform/qt/QtControlPeer.h"
#include "platform/ui/Grids.h"

class QTableWidget;
class QTableWidgetItem;

namespace qtui {

class QtGridPeer : public QtControlPeer {
  public:
    QtGridPeer(QtBackend& backend, TStringGrid& grid, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    void ApplyShape();
    void ApplyCells();
    void ApplyCell(int col, int row);
    bool IsFixed(int col, int row) const;
    void OnCurrentCellChanged(int row, int col);
    void OnItemChanged(QTableWidgetItem* item);

    TStringGrid& grid_;
    QTableWidget* view_;
};

}  // namespace qtui
