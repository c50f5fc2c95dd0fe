// Where the player's files go: beside the program when its folder is writable (a build folder, a copied portable
// folder), else in the user's own folders, since an installed program's folder is not the player's to write.
#pragma once

#include <QString>

namespace platform {

struct PlayerFiles {
    // Where the movie files are written while they are needed.
    QString mediaFolder;
    // rank.dat, read at the start and written after a ranked game.
    QString rankFile;
    // The tables an administrator gives an installed program, read while the player has no rank.dat yet and never
    // written. Empty beside the program.
    QString startingRankFile;

    // The file the tables are read from now.
    QString rankFileToRead() const;
};

// Where the package puts the program, and the data it reads but never writes (the starting tables).
struct Installation {
    QString programFolder;
    QString dataFolder;
};

// Everything beside the program in `folder`.
PlayerFiles playerFilesBeside(const QString& folder);
// For a program installed in `programFolder`: rank.dat in the user's data folder, the movie files in the user's
// private runtime folder, each in a folder "kivora" created private to the user; the starting tables in
// `dataFolder`.
PlayerFiles playerFilesOfUser(const QString& programFolder, const QString& dataFolder);
// Beside the program when the current user may write its folder and it is not the installation's (which root may
// write, but is no player's); else the user's.
PlayerFiles playerFilesFor(const QString& programFolder, const Installation& installation);

} // namespace platform
