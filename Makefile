# The two set-up commands: `make run` and `make test`.

BUILD_PACKAGES := cmake make g++ qt6-base-dev qt6-svg-dev libqt6svg6 libsqlite3-dev \
                  fonts-liberation fonts-ebgaramond
TEST_PACKAGES  := $(BUILD_PACKAGES) xvfb xdotool openbox sqlite3 \
                  desktop-file-utils appstream poppler-utils groff-base

RELEASE_DIR := build/release
TEST_DIR    := build/test
PACKAGE_DIR := build/deb
JOBS        := $(shell nproc)

.PHONY: run test screenshots package

run:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@[ -f spisok.mdb ] || [ ! -x $(RELEASE_DIR)/bin/tavelin-store ] || $(RELEASE_DIR)/bin/tavelin-store create --sample
	$(RELEASE_DIR)/bin/tavelin

test:
	@scripts/install-packages.sh $(TEST_PACKAGES)
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIN_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every window rendered offscreen to PNG, for looking at them.
screenshots:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tavelin-screenshots
	LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bin/tavelin-screenshots build/screenshots

# The Debian package (build/deb/tavelin_*.deb): the programs, the launcher and
# the manual pages, installed under /usr.
package:
	@scripts/install-packages.sh $(BUILD_PACKAGES)
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF \
	      -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target package
