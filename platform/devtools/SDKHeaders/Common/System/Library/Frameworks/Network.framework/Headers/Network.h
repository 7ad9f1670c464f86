/*
 * Network.h: the Network framework: connections and listeners over TCP, UDP and TLS, their endpoints and
 * parameters, the protocols' options, content sent and received as dispatch data, and the paths to the network.
 */
#ifndef __NW_NETWORK_H__
#define __NW_NETWORK_H__

#include <Network/nw_object.h>
#include <Network/error.h>
#include <Network/interface.h>
#include <Network/endpoint.h>
#include <Network/protocol_options.h>
#include <Network/ip_options.h>
#include <Network/tcp_options.h>
#include <Network/udp_options.h>
#include <Network/tls_options.h>
#include <Network/parameters.h>
#include <Network/content_context.h>
#include <Network/path.h>
#include <Network/path_monitor.h>
#include <Network/connection.h>
#include <Network/listener.h>

#endif /* __NW_NETWORK_H__ */
