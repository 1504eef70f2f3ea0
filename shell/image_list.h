#pragma once
#include <QPixmap>
#include <vector>

namespace tavin {

// Pictures addressed by index from 1. An index outside the list gives a null
// picture, which callers skip.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(std::vector<QPixmap> images) : images_(std::move(images)) {}

    int count() const { return static_cast<int>(images_.size()); }
    QPixmap image(int index) const
    {
        if (index < 1 || index > count())
            return {};
        return images_[static_cast<size_t>(index - 1)];
    }

private:
    std::vector<QPixmap> images_;
};

}
