# The two commands of the README, and the builds CI runs besides.
#   make play   builds the game and starts it
#   make test   installs what the tests need, builds them and runs them all

BUILD_PACKAGES := cmake g++ ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) pkg-config libgtest-dev libvterm-dev tmux valgrind time
FUZZ_PACKAGES := clang libclang-rt-14-dev pkg-config libvterm-dev
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev pkg-config libvterm-dev

CMAKE := cmake -G Ninja
JOBS ?= 2

.PHONY: play test test-sanitizers fuzz bench clean

play:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	@$(CMAKE) -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DTENVALE_TESTS=OFF >/dev/null
	@cmake --build build/play -j $(JOBS)
	@build/play/tenvale

test:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENVALE_WERROR=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

test-sanitizers:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	$(CMAKE) -S . -B build/sanitizers -DCMAKE_BUILD_TYPE=Debug -DTENVALE_WERROR=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build build/sanitizers -j $(JOBS)
	ctest --test-dir build/sanitizers --output-on-failure -j $(JOBS)

bench:
	@scripts/install-packages.sh $(BENCH_PACKAGES)
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTENVALE_TESTS=OFF -DTENVALE_BENCH=ON
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
