#!/usr/bin/env bash
# Installs the official MCP client library into a folder of the build tree,
# once, for the end-to-end test that drives the running game through it.
#   scripts/mcp-sdk.sh <folder>
set -euo pipefail
dest=${1:?usage: mcp-sdk.sh <folder>}
version=1.32.2
marker="$dest/node_modules/@modelcontextprotocol/sdk/package.json"
if [[ -f "$marker" ]] && grep -q "\"version\": \"$version\"" "$marker"; then exit 0; fi
mkdir -p "$dest"
npm install --prefix "$dest" --no-audit --no-fund --loglevel=error "@modelcontextprotocol/sdk@$version" >/dev/null
