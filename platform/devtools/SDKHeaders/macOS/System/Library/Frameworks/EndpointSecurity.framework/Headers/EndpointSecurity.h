/*
 * EndpointSecurity.h: the Endpoint Security clients of macOS 10.15 and later, which a system extension or a root
 * daemon entitled to it creates to be told of the events of every process (executions, forks, opens, renames,
 * mounts, signals and many more) and to allow or deny the events that wait for an answer.
 */
#ifndef __ENDPOINT_SECURITY_H
#define __ENDPOINT_SECURITY_H

#include <EndpointSecurity/ESTypes.h>
#include <EndpointSecurity/ESMessage.h>
#include <EndpointSecurity/ESClient.h>

#endif /* __ENDPOINT_SECURITY_H */
