/* nameser.h: the DNS message format under the name older code includes; the declarations are <arpa/nameser.h>'s. */
#include <arpa/nameser.h>
