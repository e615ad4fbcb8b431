# The two commands of the README, and the builds CI runs besides. Each build is
# a preset of CMakePresets.json (`cmake --workflow --preset test` does what
# `make test` does, without installing packages).
#   make play   builds the game and starts it
#   make test   installs what the tests need, builds them and runs them all
# For contributors: `make format` formats the sources, `make check-format`
# fails on one that is not, `make lint` runs clang-tidy (`.clang-tidy`).

BUILD_PACKAGES := cmake g++ ninja-build libncurses-dev libtomlplusplus-dev
TEST_PACKAGES := $(BUILD_PACKAGES) pkg-config libgtest-dev libvterm-dev tmux valgrind time mandoc python3 strace
BENCH_PACKAGES := $(BUILD_PACKAGES) pkg-config libvterm-dev
FUZZ_PACKAGES := cmake ninja-build libncurses-dev libtomlplusplus-dev clang libclang-rt-14-dev pkg-config libvterm-dev
DEB_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file lintian mandoc
PICTURE_PACKAGES := $(BUILD_PACKAGES) xvfb xterm imagemagick fonts-dejavu-core
WINDOWS_PICTURE_PACKAGES := $(WINDOWS_PACKAGES) wine64 xvfb xdotool imagemagick
CONTRAST_PACKAGES := $(BUILD_PACKAGES) xvfb xterm xdotool imagemagick
WINDOWS_PACKAGES := cmake ninja-build libtomlplusplus-dev g++-mingw-w64-x86-64-posix python3 zip
WINDOWS_ZIP_CHECK_PACKAGES := $(WINDOWS_PACKAGES) unzip binutils
WINDOWS_TEST_PACKAGES := $(TEST_PACKAGES) $(WINDOWS_PACKAGES) googletest wine64 bsdutils xvfb xdotool
FORMAT_PACKAGES := clang-format
LINT_PACKAGES := $(TEST_PACKAGES) clang-tidy
# LibreOffice is large: `make test` skips the re-saved sheets' script without it,
# `make test-spreadsheets` installs it and runs that script.
SPREADSHEET_PACKAGES := $(TEST_PACKAGES) libreoffice-calc-nogui

# The sources that clang-format keeps: the program's, the tests', the fuzzers'
# and the benchmarks'.
SOURCES = $(shell find src tests bench fuzz -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

# As many jobs as the machine has cores; `make test JOBS=4` on a shared one.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test test-spreadsheets test-sanitizers fuzz fuzz-ci bench bench-build format check-format lint contrast deb check-deb pictures windows-picture windows windows-zip check-windows-zip test-windows clean

play:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	@cmake --preset play >/dev/null
	@cmake --build --preset play -j $(JOBS)
	@build/play/tenvale

test:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS) --progress

test-spreadsheets:
	@scripts/install-packages.sh $(SPREADSHEET_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -R '^e2e\.sheet_spreadsheets$$' --output-on-failure --no-tests=error

test-sanitizers:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --preset sanitizers
	cmake --build --preset sanitizers -j $(JOBS)
	ctest --preset sanitizers -j $(JOBS)

# The fuzz harnesses, built with clang and the sanitizers. `make fuzz-ci` runs
# each for FUZZ_SECONDS; fuzz/run.sh DURATION runs them for longer.
FUZZ_SECONDS ?= 30

fuzz:
	@scripts/install-packages.sh $(FUZZ_PACKAGES)
	cmake --preset fuzz -DTENVALE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build --preset fuzz -j $(JOBS)

fuzz-ci: fuzz
	ctest --preset fuzz

# Builds the benchmarks and prints the renderer's bytes per ball beside the
# least-bytes bound; the others are run by hand (bench/*.cpp say how).
# `make bench-build` only builds them, as CI does.
bench: bench-build
	build/bench/bench/render_bench

bench-build:
	@scripts/install-packages.sh $(BENCH_PACKAGES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

format:
	@scripts/install-packages.sh $(FORMAT_PACKAGES)
	@clang-format -i $(SOURCES)
	@echo "format: $(words $(SOURCES)) sources formatted"

check-format:
	@scripts/install-packages.sh $(FORMAT_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	@echo "check-format: $(words $(SOURCES)) sources, all formatted"

# clang-tidy over the program's sources, with the compile commands of the
# test build; a finding fails it.
lint:
	@scripts/install-packages.sh $(LINT_PACKAGES)
	cmake --preset test >/dev/null
	JOBS=$(JOBS) scripts/lint.sh build/test

# The highlight's contrast as xterm shows it on a virtual display, on the
# background CONTRAST_BACKGROUND (xterm's white unless told otherwise).
CONTRAST_BACKGROUND ?= white
contrast: bench
	@scripts/install-packages.sh $(CONTRAST_PACKAGES)
	bench/highlight_contrast.sh build/bench/tenvale '$(CONTRAST_BACKGROUND)'

# build/deb/tenvale_<version>_<arch>.deb; `make check-deb` holds it to lintian
# and plays a game with the binary it unpacks.
deb:
	@scripts/install-packages.sh $(DEB_PACKAGES)
	cmake --preset deb
	cmake --build --preset deb -j $(JOBS)
	cpack --preset deb

check-deb: deb
	scripts/check-deb.sh

# The README's screenshots, of xterm under Xvfb.
pictures:
	@scripts/install-packages.sh $(PICTURE_PACKAGES)
	cmake --preset play >/dev/null
	cmake --build --preset play -j $(JOBS)
	doc/make-pictures.sh build/play/tenvale

# The README's picture of the Windows build, in a console window of Wine's.
windows-picture: windows
	@scripts/install-packages.sh $(WINDOWS_PICTURE_PACKAGES)
	doc/make-windows-picture.sh build/windows/tenvale.exe

# build/windows/tenvale.exe, for 64-bit Windows, cross-built with mingw-w64.
windows:
	@scripts/install-packages.sh $(WINDOWS_PACKAGES)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# build/windows/tenvale-<version>-windows-x86_64.zip: tenvale.exe stripped, the
# README for Windows, the manual as HTML and the licence; the same bytes from
# every build of one commit.
windows-zip: windows
	cmake --build --preset windows --target windows_zip

# The zip built twice from clean build directories: the same bytes; what it
# and its tenvale.exe hold (icon, version, manifest, no time stamp); and every
# link in its pages resolves inside it.
check-windows-zip:
	@scripts/install-packages.sh $(WINDOWS_ZIP_CHECK_PACKAGES)
	JOBS=$(JOBS) scripts/check-windows-zip.sh

# The Windows build's tests under Wine, in a prefix of the build's own, and its
# screens compared with the Linux build's; the wineserver is stopped after.
# A failed test runs once more (its failure stays in the log): Debian's Wine
# fails about one process start in 10,000, before the program's first
# instruction ("failed to map the shared user data", status 1), and a suite
# starts about a thousand; a fault of the program fails again.
WINDOWS_WINEPREFIX := $(CURDIR)/build/windows-test/wineprefix
test-windows:
	@scripts/install-packages.sh $(WINDOWS_TEST_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target tenvale
	cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS)
	ctest --preset windows-test -j $(JOBS) --repeat until-pass:2; status=$$?; \
	  WINEPREFIX=$(WINDOWS_WINEPREFIX) /usr/lib/wine/wineserver --kill 2>/dev/null; exit $$status

clean:
	rm -rf build
