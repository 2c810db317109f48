# The pseudo-language en@pseudo, for trying how translations fit: every letter accented, the
# text about 40 % longer and in brackets, so a text that was not translated, or that a longer
# language would push out of its box, shows at once. {name}, {followers} and # stay as they are.
# Run by msgfilter on each text: `msgen jadekey.pot | msgfilter awk -f pseudo_language.awk`.
BEGIN {
    split("a e i o u A E I O U c n C N", plain, " ")
    split("á é í ó ú Á É Í Ó Ú ç ñ Ç Ñ", accented, " ")
    for (i in plain) swap[plain[i]] = accented[i]
}
{
    if (NR > 1) printf "\n"
    line = $0; out = ""; letters = 0; inside = 0
    for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "{") inside = 1
        if (!inside && (c in swap)) { out = out swap[c]; letters++ }
        else { out = out c; if (c ~ /[A-Za-z]/ && !inside) letters++ }
        if (c == "}") inside = 0
    }
    pad = ""
    for (i = 0; i < int(letters * 0.4 + 0.5); i++) pad = pad (i % 2 ? "~" : "·")
    if (length(line) > 0) printf "[%s %s]", out, pad
}
