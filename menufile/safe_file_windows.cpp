// Windows: see below.
