# The two commands of the README, and the builds CI runs besides. Each build is
# a preset of CMakePresets.json (`cmake --workflow --preset test` does what
# `make test` does, without installing packages).
#   make play   builds the game and starts it
#   make test   installs what the tests need, builds them and runs them all

BUILD_PACKAGES := cmake g++ ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) pkg-config libgtest-dev libvterm-dev tmux valgrind time mandoc python3
FUZZ_PACKAGES := cmake ninja-build clang libclang-rt-14-dev pkg-config libvterm-dev
DEB_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file lintian mandoc
PICTURE_PACKAGES := $(BUILD_PACKAGES) xvfb xterm imagemagick fonts-dejavu-core
WINDOWS_PACKAGES := cmake ninja-build g++-mingw-w64-x86-64-posix
WINDOWS_TEST_PACKAGES := $(TEST_PACKAGES) $(WINDOWS_PACKAGES) googletest wine64 bsdutils

JOBS ?= 2

.PHONY: play test test-sanitizers fuzz fuzz-ci bench deb check-deb pictures windows test-windows clean

play:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	@cmake --preset play >/dev/null
	@cmake --build --preset play -j $(JOBS)
	@build/play/tenvale

test:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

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

bench:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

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

# build/windows/tenvale.exe, for 64-bit Windows, cross-built with mingw-w64.
windows:
	@scripts/install-packages.sh $(WINDOWS_PACKAGES)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# The Windows build's tests under Wine, in a prefix of the build's own, and its
# screens compared with the Linux build's; the wineserver is stopped after.
WINDOWS_WINEPREFIX := $(CURDIR)/build/windows-test/wineprefix
test-windows:
	@scripts/install-packages.sh $(WINDOWS_TEST_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target tenvale
	cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS)
	ctest --preset windows-test -j $(JOBS); status=$$?; \
	  WINEPREFIX=$(WINDOWS_WINEPREFIX) /usr/lib/wine/wineserver --kill 2>/dev/null; exit $$status

clean:
	rm -rf build
