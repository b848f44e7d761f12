/*
 * Turns a Fault into its English sentence by way of its Message.
 */
#include "logic/FaultText.h"

#include "logic/Message.h"

std::string FaultMessage(Fault fault) {
  return EnglishText(MessageOf(fault));
}
