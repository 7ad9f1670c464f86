/*
 * NetworkExtension.h: extending the system's networking: content filters (their providers, flows, verdicts,
 * rules and the manager that configures them), the endpoints of flows, and the VPN configuration manager.
 */
#import <Foundation/Foundation.h>
#import <Network/Network.h>
#import <NetworkExtension/NWEndpoint.h>
#import <NetworkExtension/NEProvider.h>
#import <NetworkExtension/NENetworkRule.h>
#import <NetworkExtension/NEFilterFlow.h>
#import <NetworkExtension/NEFilterProvider.h>
#import <NetworkExtension/NEFilterManager.h>
#import <NetworkExtension/NEVPNManager.h>
