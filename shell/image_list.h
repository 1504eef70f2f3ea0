#pragma once
#include <QPixmap>
#include <functional>
#include <utility>
#include <vector>

namespace tavin {

// Pictures addressed by index from 1. An index outside the list gives a null
// picture, which callers skip.
class ImageList {
public:
    using Builder = std::function<std::vector<QPixmap>()>;

    ImageList() = default;
    explicit ImageList(std::vector<QPixmap> images) : images_(std::move(images)) {}
    // Built on first use, for pictures that the window does not need in order to show.
    explicit ImageList(Builder build) : build_(std::move(build)) {}

    int count() const
    {
        built();
        return static_cast<int>(images_.size());
    }
    QPixmap image(int index) const
    {
        if (index < 1 || index > count())
            return {};
        return images_[static_cast<size_t>(index - 1)];
    }

private:
    void built() const
    {
        if (build_)
            images_ = std::exchange(build_, nullptr)();
    }

    mutable Builder build_;
    mutable std::vector<QPixmap> images_;
};

}
