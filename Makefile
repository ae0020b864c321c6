# The two set-up commands: `make run` and `make test`.

BUILD_PACKAGES := cmake make g++ qt6-base-dev qt6-svg-dev libqt6svg6 libsqlite3-dev libpolyclipping-dev pkg-config \
                  libfontconfig-dev \
                  fonts-liberation fonts-ebgaramond qt6-translations-l10n
# dpkg-shlibdeps (dpkg-dev) and file compute the package's dependencies.
PACKAGE_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file
TEST_PACKAGES  := $(PACKAGE_PACKAGES) xvfb xdotool openbox x11-xserver-utils sqlite3 \
                  desktop-file-utils appstream poppler-utils groff-base lintian \
                  clang-format dbus-daemon at-spi2-core
FUZZ_PACKAGES  := $(BUILD_PACKAGES) clang libclang-rt-14-dev
BENCH_PACKAGES := $(BUILD_PACKAGES) libbenchmark-dev xvfb openbox libxdamage-dev

RELEASE_DIR := build/release
TEST_DIR    := build/test
PACKAGE_DIR := build/deb
ASAN_DIR    := build/asan
FUZZ_DIR    := build/fuzz
BENCH_DIR   := build/bench
FUZZ_SECONDS := 60
JOBS        := $(shell nproc)

.PHONY: run test test-asan fuzz screenshots package bench format

run:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@[ -f spisok.mdb ] || [ ! -x $(RELEASE_DIR)/bin/tavelin-store ] || $(RELEASE_DIR)/bin/tavelin-store create --sample
	$(RELEASE_DIR)/bin/tavelin

# The test tree is laid out for /usr, as the package it builds and checks.
test:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIN_TESTS=ON \
	      -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The sanitizers stop a process at their first finding; the system libraries'
# own lasting allocations are in fuzz/lsan-suppressions.txt.
SANITIZER_ENV := UBSAN_OPTIONS=print_stacktrace=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan-suppressions.txt

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIN_TESTS=ON \
	      -DTAVELIN_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(SANITIZER_ENV) ASAN_OPTIONS=detect_stack_use_after_return=1 \
	    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each libFuzzer target of fuzz/ for FUZZ_SECONDS, with the sanitizers.
fuzz:
	@scripts/install-packages.sh $(FUZZ_PACKAGES)
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	      -DTAVELIN_TESTS=OFF -DTAVELIN_SANITIZE=ON -DTAVELIN_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	$(SANITIZER_ENV) fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Every window rendered offscreen to PNG, for looking at them.
screenshots:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavelin-screenshots
	LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bin/tavelin-screenshots build/screenshots

# The Debian package (build/deb/tavelin_*.deb): the programs, the launcher, the
# manual pages, the copyright and the changelog, installed under /usr.
package:
	@scripts/install-packages.sh $(PACKAGE_PACKAGES)
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF \
	      -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package

# Every benchmark of bench/ and one summary table of the figures against their
# targets. Kept out of `make test`: the figures take minutes and vary with the load.
bench:
	@scripts/install-packages.sh $(BENCH_PACKAGES)
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF -DTAVELIN_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	bench/run-benchmarks.sh $(BENCH_DIR)/bin

# Every tracked C++ file formatted by the root .clang-format; `make test`
# checks the same in its FormattingTest.
format:
	@scripts/install-packages.sh clang-format
	scripts/format.sh
