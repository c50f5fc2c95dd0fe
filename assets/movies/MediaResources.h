// The embedded media resources of type "CUSTOM": the movie files the screens write into the application folder.
#pragma once

#include <QByteArray>
#include <QStringList>

// The bytes of resource `id` (101 to 112, no 105); empty for an unknown id.
QByteArray customResource(int id);

// The file name of every resource, as the screens write it.
QStringList mediaFileNames();
