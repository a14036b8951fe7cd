#include "platform/qt/QtExtPeers.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/qt/QtChild.h"

namespace qtui {

QtBevelPeer::QtBevelPeer(QtBackend& backend, TBevel& bevel, QWidget* parent)
    : QtControlPeer(backend, bevel, MakeChild<QFrame>(parent)),
      bevel_(bevel),
      view_(static_cast<QFrame*>(Widget())) {
    view_->setFrameShadow(QFrame::Sunken);
}

void QtBevelPeer::ApplyOwn() {
    // A bevel two pixels thin is a dividing line; anything larger a lowered box.
    if (bevel_.Height() <= 2) {
        view_->setFrameShape(QFrame::HLine);
    } else if (bevel_.Width() <= 2) {
        view_->setFrameShape(QFrame::VLine);
    } else {
        view_->setFrameShape(QFrame::Box);
    }
}

QtImagePeer::QtImagePeer(QtBackend& backend, TImage& image, QWidget* parent)
    : QtControlPeer(backend, image, MakeChild<QLabel>(parent)),
      image_(image),
      view_(static_cast<QLabel*>(Widget())) {
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void QtImagePeer::ApplyOwn() {
    if (image_.PictureWidth() == appliedWidth_ && image_.PictureHeight() == appliedHeight_ &&
        image_.Pixels() == appliedPixels_)
        return;
    appliedWidth_ = image_.PictureWidth();
    appliedHeight_ = image_.PictureHeight();
    appliedPixels_ = image_.Pixels();
    const auto needed =
        static_cast<std::size_t>(appliedWidth_) * static_cast<std::size_t>(appliedHeight_);
    if (appliedWidth_ <= 0 || appliedHeight_ <= 0 || appliedPixels_.size() < needed) {
        view_->clear();
        return;
    }
    // The pixels are 0xAARRGGBB row by row, which is QImage's ARGB32 in memory; copy() gives
    // the image its own buffer.
    const QImage picture(reinterpret_cast<const uchar*>(appliedPixels_.data()), appliedWidth_,
                         appliedHeight_, appliedWidth_ * 4, QImage::Format_ARGB32);
    view_->setPixmap(QPixmap::fromImage(picture.copy()));
}

}  // namespace qtui
