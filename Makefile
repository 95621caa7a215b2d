# The usual commands; the build itself is CMake's (see CMakePresets.json).
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

.PHONY: all run setup test lint format clean

all: build/release/build.ninja
	@cmake --build --preset release --target products

run: all
	@build/release/bin/wi2010 calc examples/resident.json

setup:
	@scripts/setup

.PRECIOUS: build/%/build.ninja
build/%/build.ninja: | setup
	@cmake --preset $* --log-level=WARNING >/dev/null

test: test-release test-sanitize

test-%: build/%/build.ninja
	cmake --build --preset $*
	ctest --preset $*

lint: build/release/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P "$$(nproc)" -n 1 clang-tidy --quiet -p build/release \
		--extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics

format: | setup
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
