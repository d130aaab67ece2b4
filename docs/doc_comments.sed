# The headers' comments are plain // comments; for the reference, a comment line of its own
# documents what follows it, and one after a member documents that member. Band comments
# ("----- methods -----") stay plain.
/^ *\/\/ -----/b
s|^\( *\)// |\1/// |
s|^\( *\)//$|\1///|
s|\([;,]\) *// |\1  ///< |
