# SPDX-FileCopyrightText: 2026 The Zavirel developers
#
# SPDX-License-Identifier: MIT

# Zavirel: `make run` and `make test` do all of the set-up on a fresh Debian machine.

BUILD_DIR ?= build
CLANG_BUILD_DIR ?= build-clang
SANITIZE_BUILD_DIR ?= build-sanitize
TSAN_BUILD_DIR ?= build-tsan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# What building needs, and what the tests need on top (a second compiler, a
# headless X server, key injection, the accessibility bus and its Python
# bindings, bsdtar, a screen reader whose speech is written down,
# libfaketime, which sets the wall clock of one test process alone, a
# headless Wayland compositor with Qt's Wayland plugin, and reuse, which
# checks that every file says its licence). Qt Linguist's
# lupdate and lrelease make the catalogues, Qt's own catalogues translate
# what Qt shows, and a Chinese and Japanese face shows those texts. The
# frame-pacing bench hears of the window's new pixels through xcb-damage.
BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
	libgl-dev libxcb1-dev libxcb-damage0-dev libx11-dev libwayland-dev libarchive-dev libzstd-dev libacl1-dev fonts-liberation2 fonts-dejavu-core \
	qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
TEST_PACKAGES := clang xvfb xauth xdotool x11-utils openbox at-spi2-core dbus dbus-x11 python3 python3-gi \
	gir1.2-atspi-2.0 python3-pyatspi python3-xlib libarchive-tools orca speech-dispatcher \
	libfaketime weston qt6-wayland reuse
# The Debian package: dpkg-shlibdeps, and file to find what it must scan. The
# tests build it too, and check what it installs.
PACKAGE_PACKAGES := dpkg-dev file
PACKAGE_TEST_PACKAGES := desktop-file-utils appstream groff-base
# The Windows build: the MinGW-w64 compilers (posix threads), dpkg-dev to
# unpack Debian's sources of Qt, zstd and libarchive, ninja and perl to build them,
# Wine to run the result, and NSIS to build its installer.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix dpkg-dev ninja-build perl xz-utils wine64 nsis
# Its tests: a headless X server for Wine, key injection, ImageMagick to
# look at the window's pictures, and icoutils to read the programs' resources.
WINDOWS_TEST_PACKAGES := xvfb xdotool imagemagick python3 icoutils

.PHONY: all run test test-linux build configure configure-clang build-clang test-sanitize test-tsan fuzz package deps test-deps \
	package-deps clean windows windows-deps windows-test-deps windows-toolchain test-windows

all: build

# Installs whichever of the packages are missing (through sudo unless root).
define install_missing
	@missing=$$(for p in $(1); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing Debian packages:" $$missing; \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
		$(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(BUILD_PACKAGES))

package-deps: deps
	$(call install_missing,$(PACKAGE_PACKAGES))

test-deps: package-deps
	$(call install_missing,$(TEST_PACKAGES) $(PACKAGE_TEST_PACKAGES))

windows-deps: deps
	$(call install_missing,$(WINDOWS_PACKAGES))

windows-test-deps: windows-deps
	$(call install_missing,$(WINDOWS_TEST_PACKAGES))

# A warning in our own code fails these builds, CI's among them.
CMAKE_OPTIONS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVIREL_WARNINGS_AS_ERRORS=ON

configure: deps
	cmake -S . -B $(BUILD_DIR) $(CMAKE_OPTIONS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds only what running needs: the program, its data archive and the
# staged folder, which holds them as a user would have them.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target stage
	cd $(BUILD_DIR)/run && ./zavirel

# $(BUILD_DIR)/zavirel_<version>_<arch>.deb: builds what the package holds
# (program, data archive, icons, manual page...), not the tests or benches.
package: package-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target package_contents
	cd $(BUILD_DIR) && cpack -G DEB

# Everything built a second time, with clang, so that our code stays free of
# what only one compiler takes; the suite runs once, on the gcc build.
configure-clang: test-deps
	cmake -S . -B $(CLANG_BUILD_DIR) $(CMAKE_OPTIONS) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

build-clang: configure-clang
	cmake --build $(CLANG_BUILD_DIR) -j $(JOBS)

# The whole suite: the Linux build's tests, then the Windows build's under Wine
# (its first run builds the Windows toolchain: half an hour; see below).
test: test-linux test-windows

# The clang tree also holds the fuzz targets (tests/fuzz): the suite replays
# each one's corpus there, under AddressSanitizer and UndefinedBehaviorSanitizer.
# The gcc build's tests run side by side (each on X displays of its own), and
# while the clang tree builds: they mostly wait on X servers and clocks.
TEST_JOBS ?= $(JOBS)
test-linux: test-deps build
	$(MAKE) --no-print-directory -j2 --output-sync=target test-linux-gcc test-linux-clang
	$(MAKE) --no-print-directory test-licences

# Every file says its licence and copyright (an SPDX line, or .reuse/dep5 for
# those that cannot carry one); LICENSES/ holds the texts.
.PHONY: test-licences
test-licences: test-deps
	@reuse lint -q || reuse lint

.PHONY: test-linux-gcc test-linux-clang
test-linux-gcc:
	cd $(BUILD_DIR) && ctest -j $(TEST_JOBS) --output-on-failure

test-linux-clang: build-clang
	cd $(CLANG_BUILD_DIR) && ctest --output-on-failure -L fuzz

# Runs each fuzz target for FUZZ_SECONDS on a scratch copy of its corpus, in
# $(FUZZ_DIR)/<target>/: the inputs it found in corpus/, a crash in crashes/.
# FUZZ_TARGETS picks some of them.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= bmp ico frame payload
FUZZ_DIR ?= $(CLANG_BUILD_DIR)/fuzz-runs
fuzz: configure-clang
	cmake --build $(CLANG_BUILD_DIR) -j $(JOBS) --target fuzz_targets
	@status=0; for t in $(FUZZ_TARGETS); do \
		dir=$(FUZZ_DIR)/$$t; rm -rf $$dir; mkdir -p $$dir/corpus $$dir/crashes; \
		cp tests/fuzz/corpus/$$t/* $$dir/corpus/; \
		echo "Fuzzing $$t for $(FUZZ_SECONDS) s (log: $$dir/log)"; \
		$(CLANG_BUILD_DIR)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -close_fd_mask=2 \
			-artifact_prefix=$$dir/crashes/ $$dir/corpus > $$dir/log 2>&1 || status=1; \
		grep 'cov:' $$dir/log | tail -1; \
		echo "  new inputs: $$dir/corpus ($$(ls $$dir/corpus | wc -l) files," \
			"$$(ls tests/fuzz/corpus/$$t | wc -l) in tests/fuzz/corpus/$$t)"; \
		if [ -n "$$(ls $$dir/crashes)" ]; then \
			echo "  FOUND:" $$dir/crashes/*; \
		fi; \
	done; \
	if [ $$status -ne 0 ]; then \
		echo "A target failed: copy each input of crashes/ into tests/fuzz/corpus/<target>/, then fix it."; \
	fi; \
	exit $$status

# The suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree
# of its own (cmake/Sanitize.cmake). Their instrumentation makes gcc warn of
# bounds it cannot see (-Warray-bounds on Qt's empty arrays), so warnings stay
# warnings here; the two builds above are the ones that hold our code to none.
test-sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD_DIR) $(CMAKE_OPTIONS) -DZAVIREL_WARNINGS_AS_ERRORS=OFF \
		-DZAVIREL_SANITIZE=address,undefined
	cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	cd $(SANITIZE_BUILD_DIR) && ctest --output-on-failure

# The tests where threads meet, under ThreadSanitizer, in a tree of its own:
# the animation worker and its hand-over, the interval search, Start, Stop and
# the endings in the window, and what a screen reader hears and types while
# the worker runs. Qt itself is not instrumented; tests/tsan/qt.supp quiets
# what it reports of Qt's own frames.
TSAN_TESTS := tst_worker tst_search tst_window tst_speech tst_keyrelay
test-tsan: test-deps
	cmake -S . -B $(TSAN_BUILD_DIR) $(CMAKE_OPTIONS) -DZAVIREL_SANITIZE=thread
	cmake --build $(TSAN_BUILD_DIR) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN_BUILD_DIR) && ctest --output-on-failure -R '^($(subst $(eval) ,|,$(TSAN_TESTS)))$$'


# --- Windows: cross-compiled here, run under Wine --------------------------
WINDOWS_BUILD_DIR ?= build-windows
# The toolchain's builds run under nice on the machine's cores (JOBS), as many
# as its memory holds: compiling Qt takes up to 2 GiB a job, so one job per
# 2 GiB available, one at least. The first takes half an hour or more (Qt),
# later ones reuse the cache (windows/toolchain.sh).
WINDOWS_JOBS ?= $(shell byMemory=$$(awk '/^MemAvailable:/ { print int($$2 / 2097152) }' /proc/meminfo 2>/dev/null); \
	[ "$${byMemory:-0}" -ge 1 ] 2>/dev/null || byMemory=1; \
	[ $$byMemory -lt $(JOBS) ] && echo $$byMemory || echo $(JOBS))

windows-toolchain: windows-deps
	JOBS=$(WINDOWS_JOBS) windows/toolchain.sh

# $(WINDOWS_BUILD_DIR)/run: zavirel.exe, its Data.qlx (the Windows stub, the
# same payload), the DLLs, the readme and the licences;
# $(WINDOWS_BUILD_DIR)/zavirel-<version>-windows-x86_64.zip and
# $(WINDOWS_BUILD_DIR)/zavirel-<version>-windows-x86_64-setup.exe (the installer).
# The pictures come from $(BUILD_DIR), and its packer packs them behind the Windows stub.
windows: windows-toolchain configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pictures zavirel_pack
	eval "$$(windows/toolchain.sh --print)" && \
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja $(CMAKE_OPTIONS) \
		-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/mingw-toolchain.cmake \
		-DCMAKE_FIND_ROOT_PATH="$$QT_DIR;$$ARCHIVE_DIR;$$ZSTD_DIR" \
		-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(gcc -print-multiarch)/cmake \
		-DZAVIREL_HOST_BUILD_DIR=$(abspath $(BUILD_DIR)) \
		-DZAVIREL_QT_SOURCE="$$QT_SOURCE" -DZAVIREL_ARCHIVE_SOURCE="$$ARCHIVE_SOURCE" \
		-DZAVIREL_ZSTD_SOURCE="$$ZSTD_SOURCE"
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# The Windows build's tests, under Wine on the minimal platform, side by side:
# each in a session and prefix of its own (windows/wine-prefix.sh), and they
# mostly wait on Wine.
WINE_TEST_JOBS ?= 4
test-windows: windows-test-deps windows
	cd $(WINDOWS_BUILD_DIR) && ctest -j $(WINE_TEST_JOBS) --output-on-failure

clean:
	rm -rf $(BUILD_DIR) $(CLANG_BUILD_DIR) $(SANITIZE_BUILD_DIR) $(TSAN_BUILD_DIR) $(WINDOWS_BUILD_DIR)
