// The cell overlays flasher(1..15): every show, hide and picture goes through here.
#include "shell/tavin.h"

#include <QLabel>

namespace tavin {

namespace {
constexpr int kBlankTileIndex = 7;
}

QPixmap Tavin::blankTile() const { return ImageList3.image(kBlankTileIndex); }

void Tavin::applyOverlay(const OverlayChange& change)
{
    using Picture = OverlayChange::Picture;
    using Visibility = OverlayChange::Visibility;
    // A blank counts as one picture whatever frame it is given, so laying a blank over a blank
    // never sets the pixmap again.
    const OverlayPicture wanted{change.picture, change.picture == Picture::blank ? 0 : change.frame};
    QPixmap pixmap;
    switch (change.picture) {
    case Picture::unchanged: break;
    case Picture::blank: pixmap = blankTile(); break;
    case Picture::clef: pixmap = ImageList1.image(change.frame); break;
    case Picture::portrait: pixmap = ImageList2.image(change.frame); break;
    case Picture::ball: pixmap = ImageList3.image(change.frame); break;
    }
    // Cells run from 1 to 15; only those whose bit is set in change.cells are touched.
    for (int cell = 1; cell <= 15; ++cell) {
        if (!(change.cells & cellBit(cell)))
            continue;
        QLabel* overlay = flasher[cell];
        OverlayPicture& held = overlayPictures_[cell];
        // A picture that is missing leaves the overlay's picture as it was.
        if (!pixmap.isNull() && (held.picture != wanted.picture || held.frame != wanted.frame)) {
            overlay->setPixmap(pixmap);
            // overlayPictures_ remembers what each overlay holds, so repeating the same picture
            // and frame skips setPixmap.
            held = wanted;
        }
        if (change.visibility != Visibility::unchanged) {
            const bool show = change.visibility == Visibility::shown;
            // Visibility is judged relative to the parent, so an overlay is toggled only when its
            // own shown state differs, even while the window is hidden.
            if (overlay->isVisibleTo(overlay->parentWidget()) != show)
                overlay->setVisible(show);
        }
    }
}

void Tavin::hideOverlays()
{
    // An unchanged picture leaves every pixmap as it is; this call only hides the cells in
    // kAllCells.
    applyOverlay({kAllCells, OverlayChange::Picture::unchanged, 0, OverlayChange::Visibility::hidden});
}

}
