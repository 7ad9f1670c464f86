/* pcap.h: the packet capture library, under its older name. */
#include <pcap/pcap.h>
