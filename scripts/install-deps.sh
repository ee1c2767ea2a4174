#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Idempotent: when everything is present it prints nothing and changes nothing.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev python3
  # Qt 6 (widgets, print support, SQL with the Firebird driver)
  qt6-base-dev qt6-base-dev-tools libqt6sql6-ibase libqt6svg6
  # outside data through ODBC: unixODBC with its headers for the driver lists, the Qt driver,
  # and the drivers the connection dialog offers (SQLite, Access files through MDB Tools,
  # SQL Server through FreeTDS, PostgreSQL)
  libqt6sql6-odbc unixodbc unixodbc-dev libsqliteodbc odbc-mdbtools tdsodbc
  # a PostgreSQL server and its ODBC driver; the outside-source test starts one on loopback
  postgresql odbc-postgresql
  # Firebird 3, embedded engine, client library, headers and isql-fb/gbak; the server
  # program, which the shared-database tests start on loopback for themselves
  firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev firebird3.0-server
  # libraries
  zlib1g-dev libjpeg62-turbo-dev libfreexl-dev libminizip-dev libcups2-dev libargon2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts, display for running under X, Unicode data for the pinyin table generator
  fonts-noto-cjk fonts-urw-base35 fonts-dejavu-core xvfb xauth unicode-data
  # outside checks: barcodes, PDF, spreadsheets, printing
  zint zbar-tools libzxing-dev poppler-utils python3-xlrd python3-openpyxl
  cups cups-client cups-bsd printer-driver-cups-pdf
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  # Where the system lets a package start its service, the Firebird server package
  # starts the machine's own server. Nothing here needs it (the tests start servers of
  # their own), so one installed just now is stopped and not started at boot.
  if [[ " ${missing[*]} " == *" firebird3.0-server "* ]]; then
    $SUDO systemctl disable --now firebird3.0.service >/dev/null 2>&1 ||
      $SUDO invoke-rc.d firebird3.0 stop >/dev/null 2>&1 || true
  fi
fi
