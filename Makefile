# Shortcuts for the scripts in scripts/ (which need nothing but bash on a fresh machine).
.PHONY: play test build bench clean

build:
	scripts/build

play:
	scripts/play

test:
	scripts/test

bench: build
	scripts/run-benchmarks $${BUILD:-build}

clean:
	rm -rf $${BUILD:-build}
