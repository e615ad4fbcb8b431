# The two commands of the README, and the builds CI runs besides.
#   make play   builds the game and starts it
#   make test   installs what the tests need, builds them and runs them all

BUILD_PACKAGES := cmake g++ ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) pkg-config libgtest-dev libvterm-dev tmux valgrind time
FUZZ_PACKAGES := clang libclang-rt-14-dev pkg-config libvterm-dev
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev pkg-config libvterm-dev

CMAKE := cmake -G Ninja
JOBS ?= 2

.PHONY: play test test-sanitizers fuzz fuzz-ci bench clean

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

# The fuzz harnesses, built with clang and the sanitizers. `make fuzz-ci` runs
# each for FUZZ_SECONDS; fuzz/run.sh DURATION runs them for longer.
FUZZ_SECONDS ?= 30
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined

fuzz:
	@scripts/install-packages.sh $(FUZZ_PACKAGES)
	$(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENVALE_WERROR=ON \
	  -DTENVALE_TESTS=OFF -DTENVALE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DTENVALE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build/fuzz -j $(JOBS)

fuzz-ci: fuzz
	ctest --test-dir build/fuzz/fuzz --output-on-failure

bench:
	@scripts/install-packages.sh $(BENCH_PACKAGES)
	$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTENVALE_TESTS=OFF -DTENVALE_BENCH=ON
	cmake --build build/bench -j $(JOBS)

clean:
	rm -rf build
