// The embedded media resources of type "CUSTOM": the movie files the screens write into the application folder.
#pragma once

#include <QByteArray>

// The bytes of resource `id` (101 to 112, no 105); empty for an unknown id.
QByteArray customResource(int id);
