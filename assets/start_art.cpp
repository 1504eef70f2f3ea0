/*
 * Builds the main window's pictures and the gamble panel's pictures by queuing one job per picture
 * and handing the list to drawSideBySide, which returns only once every job has run. Each job
 * writes its own fields of a local struct captured by reference, and no two jobs write the same
 * field. The warm jobs write nothing: they only render shared vector sources into renderSvg's
 * store.
 */
#include "assets/start_art.h"

#include "assets/gamble_art.h"
#include "assets/main_art.h"
#include "assets/svg_render.h"

#include <functional>

namespace tavin::art {

StartArt startArt(qreal dpr)
{
    StartArt art;
    std::vector<std::function<void()>> jobs;
    // The backdrop first: it takes longest. Then the vector art, for the composed pictures
    // below to wait on sources that another thread is already drawing.
    jobs.push_back([&art, dpr] { art.backdrop = backdrop(dpr); });
    warm(mainArtSources(dpr), jobs);
    // Slot 0 of ways and bets is never filled and stays a null pixmap; the faces go in slots 1
    // through 5.
    for (int i = 1; i <= 5; ++i) {
        jobs.push_back([&art, i, dpr] { art.ways[i] = waysFace(i, dpr); });
        jobs.push_back([&art, i, dpr] { art.bets[i] = betFace(i, dpr); });
    }
    jobs.push_back([&art, dpr] { art.coins = coinsFace(dpr); });
    jobs.push_back([&art, dpr] {
        art.doubleUp = doubleUpFace(true, dpr);
        art.doubleUpOff = doubleUpFace(false, dpr);
    });
    for (int s = 0; s < kSymbolCount; ++s)
        jobs.push_back([&art, s, dpr] { art.tiles[static_cast<size_t>(s)] = symbolTile(Symbol(s), dpr); });
    // The jobs hold art by reference, which stays valid only because this call blocks until all of
    // them have finished.
    drawSideBySide(jobs);
    return art;
}

GambleArt gambleArt(qreal dpr)
{
    GambleArt art;
    std::vector<std::function<void()>> jobs;
    // Unlike startArt, the source renders are queued ahead of the backdrop here.
    warm(gambleArtSources(dpr), jobs);
    jobs.push_back([&art, dpr] { art.backdrop = gambleBackdrop(dpr); });
    jobs.push_back([&art, dpr] { art.cards = cards(dpr); });
    jobs.push_back([&art, dpr] {
        art.red = redFace(dpr);
        art.black = blackFace(dpr);
        art.takeWin = takeWinFace(dpr);
        art.winBanner = winBanner(dpr);
        art.loseBanner = loseBanner(dpr);
    });
    drawSideBySide(jobs);
    return art;
}

}
