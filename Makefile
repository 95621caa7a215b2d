# The usual commands; the build itself is CMake's (see CMakePresets.json).
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

.PHONY: all run setup test bench budgets fuzz fuzz-briefly windows lint format clean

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

bench: build/release/build.ninja
	cmake --build --preset release --target benchmarks
	build/release/bin/benchmarks

budgets: build/release/build.ninja
	cmake --build --preset release --target products recalculate
	bench/check-budgets

# Ten minutes for each fuzzer; what they learn stays in build/fuzz for the next run.
FUZZ_LIMIT = -max_total_time=600
FUZZ_CORPUS = build/fuzz/corpus
FUZZ_OPTIONS = -artifact_prefix=build/fuzz/ -print_funcs=0
fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz
	@mkdir -p $(FUZZ_CORPUS)/returns $(FUZZ_CORPUS)/files
	build/fuzz/bin/ReturnFuzzer $(FUZZ_LIMIT) $(FUZZ_OPTIONS) -max_len=1500 -len_control=0 \
		$(FUZZ_CORPUS)/returns
	build/fuzz/bin/ReturnFileFuzzer $(FUZZ_LIMIT) $(FUZZ_OPTIONS) $(FUZZ_CORPUS)/files examples

# A short round from a fixed seed and an empty corpus.
fuzz-briefly:
	rm -rf build/fuzz/brief
	$(MAKE) fuzz FUZZ_LIMIT='-seed=2010 -runs=3000 -verbosity=0' FUZZ_CORPUS=build/fuzz/brief

# Both Windows builds at once; then each one's tests, its module's exports among them, run under Wine, and each
# one's runner is compared with Linux's.
windows: all
	@$(MAKE) --no-print-directory -j2 windows-build-windows32 windows-build-windows64
	ctest --preset windows32
	ctest --preset windows64
	scripts/compare-runners build/windows32
	scripts/compare-runners build/windows64

windows-build-%: build/%/build.ninja
	cmake --build --preset $*

lint: build/release/build.ninja
	@clang-format --dry-run --Werror $(SOURCES)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P "$$(nproc)" -n 1 clang-tidy --quiet -p build/release \
		--extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics

format: | setup
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
