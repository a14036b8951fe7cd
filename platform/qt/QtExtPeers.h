/*
 * The peers add the frame and the picture to the common state that QtControlPeer applies to their
 * widgets.
 */
#pragma once
// Peers of the bevel and the image.
#include <cstdint>
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/ui/ExtCtrls.h"

class QFrame;
class QLabel;

namespace qtui {

class QtBevelPeer : public QtControlPeer {
  public:
    QtBevelPeer(QtBackend& backend, TBevel& bevel, QWidget* parent);

  protected:
    void ApplyOwn() override;

  private:
    TBevel& bevel_;
    QFrame* view_;
};

class QtImagePeer : public QtControlPeer {
  public:
    QtImagePeer(QtBackend& backend, TImage& image, QWidget* parent);

  protected:
    void ApplyOwn() override;

  private:
    TImage& image_;
    QLabel* view_;
    // The picture last shown; ApplyOwn compares size and pixels with it and leaves the label alone
    // when they match.
    std::vector<std::uint32_t> appliedPixels_;
    int appliedWidth_ = 0, appliedHeight_ = 0;
};

}  // namespace qtui
