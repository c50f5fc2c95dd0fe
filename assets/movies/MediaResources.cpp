// Until the movies land: no resources.
#include "assets/movies/MediaResources.h"

QByteArray customResource(int) {
    return {};
}
