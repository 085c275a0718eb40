# FIELDS opens a public section, so whatever came after it would be public: it is the last of its class, but for the
# METHODS that scenes may call.
function depthOf(line) { return gsub(/\(/, "(", line) - gsub(/\)/, ")", line) }
FNR == 1 { depth = 0; after = 0 }
depth > 0 { depth += depthOf($0); next }
after && NF {
    if ($0 ~ /^[ \t]*METHODS\(/) { depth = depthOf($0); next }
    if ($0 !~ /^[ \t]*};/) print FILENAME ":" FNR ": something follows FIELDS in its class"
    after = 0
}
/^[ \t]*FIELDS\(/ { depth = depthOf($0); after = 1 }
