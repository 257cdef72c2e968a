# Zavirel: `make run` and `make test` do all of the set-up on a fresh Debian machine.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# What building needs, and what the tests need on top (a headless X server,
# key injection, the accessibility bus and its Python bindings, bsdtar).
BUILD_PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
	libgl-dev libxcb1-dev libarchive-dev libzstd-dev libacl1-dev fonts-liberation2 fonts-dejavu-core
TEST_PACKAGES := xvfb xauth xdotool x11-utils at-spi2-core dbus dbus-x11 python3 python3-gi \
	gir1.2-atspi-2.0 python3-pyatspi python3-xlib libarchive-tools

.PHONY: all run test build deps test-deps clean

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

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The staged folder holds the program and its data, as a user would have them.
run: build
	cd $(BUILD_DIR)/run && ./zavirel

test: test-deps build
	cd $(BUILD_DIR) && ctest --output-on-failure

clean:
	rm -rf $(BUILD_DIR)
