// The drawing of each picture, by picture name; every painter draws in the picture's own pixels.
#pragma once

#include "ArtSources.h"
#include "assets/pictures/PictureCatalogue.h"

#include <QImage>
#include <QPainter>

using pictures::PictureEntry;
using Painter = void (*)(QPainter&, const PictureEntry&, const ArtSources&);

// The picture `e` drawn at `scale` device pixels per picture pixel; a null image when no painter knows it.
QImage renderPicture(const PictureEntry& e, int scale, const ArtSources& src);

// Painters, grouped by the part of the game they serve.
void paintCursor(QPainter&, const PictureEntry&, const ArtSources&);
void paintRoundButton(QPainter&, const PictureEntry&, const ArtSources&);
void paintTradeTile(QPainter&, const PictureEntry&, const ArtSources&);
void paintAddBail(QPainter&, const PictureEntry&, const ArtSources&);
void paintGauge(QPainter&, const PictureEntry&, const ArtSources&);
void paintPromptText(QPainter&, const PictureEntry&, const ArtSources&);
void paintPromptWithBG(QPainter&, const PictureEntry&, const ArtSources&);
void paintDigit(QPainter&, const PictureEntry&, const ArtSources&);
void paintTip(QPainter&, const PictureEntry&, const ArtSources&);
void paintHand(QPainter&, const PictureEntry&, const ArtSources&);
void paintTicker(QPainter&, const PictureEntry&, const ArtSources&);
void paintResultBox(QPainter&, const PictureEntry&, const ArtSources&);
void paintHelpRankTitle(QPainter&, const PictureEntry&, const ArtSources&);
void paintHelpRankPage(QPainter&, const PictureEntry&, const ArtSources&);
void paintMainBackground(QPainter&, const PictureEntry&, const ArtSources&);
void paintChartGrid(QPainter&, const PictureEntry&, const ArtSources&);
void paintPromptBox(QPainter&, const PictureEntry&, const ArtSources&);
void paintBalloon(QPainter&, const PictureEntry&, const ArtSources&);
void paintGirlEye(QPainter&, const PictureEntry&, const ArtSources&);
void paintGirlMouth(QPainter&, const PictureEntry&, const ArtSources&);
void paintLogo(QPainter&, const PictureEntry&, const ArtSources&);
void paintWelcome(QPainter&, const PictureEntry&, const ArtSources&);
