# Installs the Debian packages the build needs, when any is missing.
# Sourced by ./run and ./test.
# What building and running the program needs; without a font, printed pages
# hold no text.
ovra_packages=(cmake g++ make qt6-base-dev fonts-dejavu-core)
# What only the tests and benchmarks need: their libraries, the tools that
# read printed PDFs, a virtual X server for the tests that need a real one,
# and a print server the printing tests start for themselves.
ovra_test_packages=(libgtest-dev libbenchmark-dev poppler-utils xvfb xauth cups-daemon cups-client)

ovra_install_missing() {
  local missing=()
  for package in "${ovra_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing and this user cannot install them: ${missing[*]}" >&2
      return 1
    fi
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
