#!/bin/sh
# Installs everything Kivora needs to build, run and test on Debian 12 or 13 (run as root). The names hold on both:
# libclang-rt-dev brings the sanitizer and fuzzer runtimes of the release's clang, which clang only recommends;
# debootstrap makes the test command's Debian 13 chroot.
set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
    build-essential cmake ninja-build pkg-config clang libclang-rt-dev \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libxcb1-dev libxcb-render0-dev libpulse-dev \
    libqt6svg6 libpulse0 qt6-qpa-plugins libgl-dev \
    libbenchmark-dev \
    fonts-dejavu-core fonts-liberation fonts-wqy-microhei fonts-arphic-uming \
    xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils util-linux imagemagick weston qt6-wayland sway grim \
    python3 kwin-wayland dbus-daemon python3-dbus \
    dbus at-spi2-core python3-pyatspi \
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber \
    desktop-file-utils appstream lintian devscripts debootstrap \
    >/dev/null
