// Until the platform formatter is on this branch (see support/TemporaryFormat.inc).
#include "support/TemporaryFormat.inc"
