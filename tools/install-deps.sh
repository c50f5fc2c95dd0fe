#!/bin/sh
# Installs everything Kivora needs to build, run and test on Debian 12 (run as root).
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
    build-essential cmake ninja-build pkg-config clang \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libxcb1-dev libxcb-render0-dev libpulse-dev \
    libqt6svg6 libpulse0 qt6-qpa-plugins libgl-dev \
    libbenchmark-dev \
    fonts-dejavu-core fonts-liberation fonts-wqy-microhei fonts-arphic-uming \
    xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils util-linux imagemagick weston qt6-wayland \
    desktop-file-utils appstream lintian \
    >/dev/null
